// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/physics/PhysicsCollision.h"

namespace gw {

// Receives the events of the last step from PhysicsWorld::dispatchEvents(). Order within a step:
// trigger enters, trigger stays, trigger exits, collision enters, collision exits; within each
// kind by the creation order of the first collider, then of the second. An event is skipped when
// a collider it names was destroyed, disabled or changed between trigger and solid meanwhile.
class PhysicsEventListener {
public:
    virtual ~PhysicsEventListener() = default;

    // `other` started touching the trigger volume this step.
    virtual void onTriggerEnter(PhysicsCollider& trigger, PhysicsCollider& other) {
        (void)trigger, (void)other;
    }
    // `other` still touches the trigger volume (every step after the one it entered in).
    virtual void onTriggerStay(PhysicsCollider& trigger, PhysicsCollider& other) {
        (void)trigger, (void)other;
    }
    // `other` stopped touching the trigger volume. Not raised for a collider that was disabled
    // or destroyed while inside.
    virtual void onTriggerExit(PhysicsCollider& trigger, PhysicsCollider& other) {
        (void)trigger, (void)other;
    }
    // Raised once per pair; collision.flipped() is the other side's view.
    virtual void onCollisionEnter(const PhysicsCollision& collision) { (void)collision; }
    virtual void onCollisionExit(const PhysicsCollision& collision) { (void)collision; }
};

}  // namespace gw
