// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace gw {

// What a Bullet collision object stands for, kept in its user index; its user pointer then
// points at the PhysicsBody or PhysicsCollider.
enum class BulletObjectTag : int {
    Body = 1,      // a body's rigid body carrying its solid colliders as one compound
    Collider = 2,  // a collider of its own: static, or a trigger volume
};

}  // namespace gw
