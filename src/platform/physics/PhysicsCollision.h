// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace gw {

class PhysicsCollider;

struct ContactPoint {
    glm::vec3 point{0.0f};    // m, world, halfway between the two surfaces
    glm::vec3 normal{0.0f};   // world, unit, from the other collider towards this one
    float separation = 0.0f;  // m, negative while the surfaces overlap
};

// One touching pair of solid colliders, seen from `collider`.
struct PhysicsCollision {
    PhysicsCollider* collider = nullptr;
    PhysicsCollider* other = nullptr;
    glm::vec3 relativeVelocity{0.0f};    // m/s, the other body's velocity minus this one's,
                                         // taken before the step that made or broke the contact
    std::vector<ContactPoint> contacts;  // empty when the pair comes apart

    // The same collision seen from the other collider.
    PhysicsCollision flipped() const {
        PhysicsCollision f{other, collider, -relativeVelocity, contacts};
        for (ContactPoint& c : f.contacts)
            c.normal = -c.normal;
        return f;
    }
};

}  // namespace gw
