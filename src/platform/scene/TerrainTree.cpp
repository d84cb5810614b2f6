// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/TerrainTree.h"

#include "platform/core/MathCodecs.h"

namespace gw {

// Registers the fields a painted tree stores under fixed names; whether it is hidden is left out,
// being worked out from the two scales.
void TerrainTree::describe(TypeBuilder<TerrainTree>& t) {
    t.field("prototype", &TerrainTree::prototype);
    t.field("position", &TerrainTree::position);
    t.field("widthScale", &TerrainTree::widthScale);
    t.field("heightScale", &TerrainTree::heightScale);
    t.field("rotation", &TerrainTree::rotation);
    t.field("color", &TerrainTree::color);
}

}  // namespace gw
