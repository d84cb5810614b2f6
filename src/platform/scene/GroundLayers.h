// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Reflection.h"
#include "platform/scene/Texture.h"

namespace gw {

struct GroundDetail;

// Ground painted from tiling pictures (grass, dirt, gravel, road) mixed by a control picture
// laid once across the mesh (uv 0..1): its red and green say how much of layers 1 and 2 cover
// each place; its blue is a ramp whose 0.5 is layer 3's edge (painted as a distance, so the
// edge stays sharp between the picture's pixels), layer 3 covering above about 0.6. Layer 0
// shows wherever the others leave room. The layer pictures hold linear colours (light as it
// adds up). The renderer draws them packed into one picture (see GroundDetail). A plain record,
// authored on a terrain renderer.
struct GroundLayers {
    static constexpr std::size_t kLayers = 4;
    static void describe(TypeBuilder<GroundLayers>& t);

    std::string control;              // asset path of the control picture
    std::vector<std::string> layers;  // asset paths, at most kLayers; layer 0 first
    glm::vec4 tileSizes{8.0f};        // m of ground one repeat of each layer covers, > 0

    // Loaded by the scene renderer from the fields above.
    std::shared_ptr<const Texture> controlTexture;
    std::shared_ptr<const GroundDetail> detail;

    bool painted() const { return !control.empty(); }
};

}  // namespace gw
