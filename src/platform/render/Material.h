// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/render/Texture.h"

namespace gw {

// How a surface looks: a colour, optionally times a texture, lit by the sun and the sky.
struct Material {
    glm::vec4 color{1.0f};                   // sRGB 0..1; alpha below 1 draws see-through
    std::shared_ptr<const Texture> texture;  // optional, multiplied with the colour
    glm::vec2 textureScale{1.0f};            // uv multiplier (repeats per mesh uv unit)
    glm::vec2 textureOffset{0.0f};           // uv units added after scaling; tracks scroll it
    bool useVertexColors = false;            // multiply by the mesh's vertex colours
};

}  // namespace gw
