// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/core/Reflection.h"

namespace gw {

// One tree painted on a terrain. A tree of width or height scale 0 is hidden.
struct TerrainTree {
    static void describe(TypeBuilder<TerrainTree>& t);

    int prototype = 0;         // index into the terrain's treePrototypes
    glm::vec3 position{0.0f};  // fractions 0..1 of the terrain's size, from its origin
    float widthScale = 1.0f;   // across x and z of the template
    float heightScale = 1.0f;  // along y of the template
    float rotation = 0.0f;     // yaw, degrees about the terrain's up
    Color color;               // multiplies the template's colours

    bool hidden() const { return !(widthScale > 0.0f) || !(heightScale > 0.0f); }
};

}  // namespace gw
