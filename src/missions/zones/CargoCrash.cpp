// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/zones/CargoCrash.h"

#include <glm/geometric.hpp>

#include "platform/core/Log.h"
#include "platform/physics/Collision.h"

// Each new collision overwrites collisionForce with its relative speed, and a speed above
// crashForce is logged.
void CargoCrash::describe(gw::TypeBuilder<CargoCrash>& t) {
    t.field("collisionForce", &CargoCrash::collisionForce);
    t.field("crashForce", &CargoCrash::crashForce);
}

void CargoCrash::onCollisionEnter(const gw::Collision& collision) {
    collisionForce = glm::length(collision.relativeVelocity);
    // Strictly above: with crashForce at 5, a hit at 5 m/s logs nothing and one at 6 does.
    if (collisionForce > crashForce)
        gw::logInfo("crash&lose");
}
