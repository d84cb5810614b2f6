// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsCollision.h"

namespace gw {

class Rigidbody;

// What a component hears when its object starts or stops touching another solid collider.
// The pointers are valid for the duration of the call.
struct Collision {
    Collider* collider = nullptr;        // the other collider
    Collider* thisCollider = nullptr;    // the receiving object's collider that touches it
    Rigidbody* rigidbody = nullptr;      // the other collider's body; none for static colliders
    glm::vec3 relativeVelocity{0.0f};    // m/s, the other body's velocity minus this one's,
                                         // from before the step that made or broke the contact
    std::vector<ContactPoint> contacts;  // normals from the other collider towards this one;
                                         // empty when the two come apart

    SceneObject& object() const { return collider->object(); }  // the other collider's
};

}  // namespace gw
