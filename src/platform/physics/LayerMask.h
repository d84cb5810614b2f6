// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace gw {

// One bit per layer (0-31, named in the project's Layers table); ray casts hit colliders
// whose layer bit is set.
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

constexpr LayerMask layerBit(int layer) {
    return layer >= 0 && layer < 32 ? LayerMask{1} << layer : LayerMask{0};
}

}  // namespace gw
