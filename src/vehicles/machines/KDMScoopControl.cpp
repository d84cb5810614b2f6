// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/machines/KDMScoopControl.h"

#include "platform/core/MathCodecs.h"
#include "platform/core/World.h"

// Turns the drum while it is switched on: onStart takes its pose, onFrame advances the kept
// angles, and ActivateScope flips the flag that onFrame reads.
void KDMScoopControl::describe(gw::TypeBuilder<KDMScoopControl>& t) {
    t.field("Scoop", &KDMScoopControl::Scoop);
    t.field("isScoopActive", &KDMScoopControl::isScoopActive);
    t.field("underGround", &KDMScoopControl::underGround);
    t.field("speed", &KDMScoopControl::speed);
    t.field("ScoopeCollider", &KDMScoopControl::ScoopeCollider);
    t.field("tempV", &KDMScoopControl::tempV);
    t.operation("ActivateScope", &KDMScoopControl::ActivateScope);
}

void KDMScoopControl::onStart() {
    if (Scoop)
        tempV = Scoop->node().localEulerAngles();
}

void KDMScoopControl::onFrame() {
    if (!isScoopActive || !Scoop)
        return;
    // Counted in tempV, not read back from the node, since equal rotations can have different
    // Euler angles. Speed 0.5 over 0.02 s takes off 0.01 degrees.
    tempV.x -= speed * world().time().deltaTime;
    Scoop->node().setLocalEulerAngles(tempV);
}

void KDMScoopControl::ActivateScope() {
    const bool wasActive = isScoopActive;
    isScoopActive = !isScoopActive;
    // The old state is the collider's new one: stopping a running drum enables it.
    if (ScoopeCollider)
        ScoopeCollider->setEnabled(wasActive);
}
