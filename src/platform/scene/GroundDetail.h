// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>

#include <glm/glm.hpp>

#include "platform/scene/Texture.h"

namespace gw {

// The four layer pictures of a painted ground (see GroundLayers) packed into one tiling
// picture, so that the ground shader reads one picture for all of them instead of one each:
// every layer becomes a colour, its tint, times a brightness that varies across the picture
// and is kept in one channel (layer 0 in red, 1 in green, 2 in blue, 3 in alpha). The layers'
// own changes of hue are lost; their light and dark are kept.
//
// The packed picture repeats every tileSize metres, the largest of the layers' tile sizes; a
// layer with a smaller tile repeats a whole number of times inside it, the nearest to its own
// size, so a tile that does not divide the largest comes out a little larger or smaller.
struct GroundDetail {
    static constexpr std::size_t kLayers = 4;
    static constexpr int kMaxSize = 1024;  // px a side at most

    Texture texture;  // linear brightness, 0..1 of the tint
    std::array<glm::vec3, kLayers> tints{glm::vec3(1.0f), glm::vec3(1.0f), glm::vec3(1.0f),
                                         glm::vec3(1.0f)};  // linear colour at full brightness
    float tileSize = 1.0f;                                  // m of ground one repeat covers

    // layers: linear colours, as GroundLayers holds them; a null or empty layer draws white.
    // tileSizes (m) are floored at 0.01.
    static GroundDetail pack(const std::array<const Texture*, kLayers>& layers,
                             const glm::vec4& tileSizes);
};

}  // namespace gw
