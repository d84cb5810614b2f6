// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Reflection.h"

namespace gw {

// One tree painted on a terrain.
struct TerrainTree {
    static void describe(TypeBuilder<TerrainTree>& t);

    int prototype = 0;         // index into the terrain's treePrototypes
    glm::vec3 position{0.0f};  // m in the terrain's frame; y is above the surface there
    float scale = 1.0f;        // uniform
    float rotation = 0.0f;     // yaw, degrees about the terrain's up
};

}  // namespace gw
