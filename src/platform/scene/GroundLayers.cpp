// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/GroundLayers.h"

#include "platform/core/MathCodecs.h"

namespace gw {

void GroundLayers::describe(TypeBuilder<GroundLayers>& t) {
    t.field("control", &GroundLayers::control);
    t.field("layers", &GroundLayers::layers);
    t.field("tileSizes", &GroundLayers::tileSizes);
}

}  // namespace gw
