// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

namespace gw {

class Collider;

// Where a ray cast through the scene met a collider.
struct ColliderHit {
    glm::vec3 point{0.0f};   // m, world
    glm::vec3 normal{0.0f};  // world, unit, facing the ray's origin
    float distance = 0.0f;   // m, from the ray's origin
    Collider* collider = nullptr;
};

}  // namespace gw
