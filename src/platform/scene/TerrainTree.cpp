// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/TerrainTree.h"

#include "platform/core/MathCodecs.h"

namespace gw {

void TerrainTree::describe(TypeBuilder<TerrainTree>& t) {
    t.field("prototype", &TerrainTree::prototype);
    t.field("position", &TerrainTree::position);
    t.field("scale", &TerrainTree::scale);
    t.field("rotation", &TerrainTree::rotation);
}

}  // namespace gw
