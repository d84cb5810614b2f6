// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/core/Reflection.h"
#include "platform/scene/Texture.h"

namespace gw {

// How a surface looks: a colour, optionally times a texture, lit by the sun and the sky. A
// plain record, so scene files can author it on a mesh renderer or on any component that
// hands materials out.
struct Material {
    static void describe(TypeBuilder<Material>& t);

    Color color;  // 0..1 as shown on screen (sRGB); alpha below 1 draws see-through
    // Asset path of the texture ("textures/track.png"), loaded by the scene renderer when
    // `texture` is not set. Authored as "texture".
    std::string textureFile;
    std::shared_ptr<const Texture> texture;  // drawn when set
    glm::vec2 textureScale{1.0f};            // uv multiplier (repeats per mesh uv unit)
    glm::vec2 textureOffset{0.0f};           // uv units added after scaling; tracks scroll it
    bool useVertexColors = false;            // multiply by the mesh's vertex colours
};

}  // namespace gw
