// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <limits>

#include <glm/glm.hpp>

#include "platform/physics/LayerMask.h"

namespace gw {

class PhysicsBody;
class PhysicsCollider;

struct Ray {
    glm::vec3 origin{0.0f};                                      // m, world
    glm::vec3 direction{0.0f};                                   // world; any length but zero
    float maxDistance = std::numeric_limits<float>::infinity();  // m, > 0
};

// Which colliders a ray cast may hit.
struct RaycastFilter {
    LayerMask layers = kAllLayers;
    bool hitTriggers = false;
    const PhysicsBody* ignoredBody = nullptr;  // its own colliders are passed through
};

struct RaycastHit {
    glm::vec3 point{0.0f};   // m, world
    glm::vec3 normal{0.0f};  // world, unit, facing the ray's origin
    float distance = 0.0f;   // m, from the ray's origin
    PhysicsCollider* collider = nullptr;
};

}  // namespace gw
