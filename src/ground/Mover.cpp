// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "ground/Mover.h"

#include "platform/core/MathCodecs.h"
#include "platform/core/World.h"

// Adds two displacements to the node's position each frame, one steady and one random, both scaled
// by the frame's duration.
void Mover::describe(gw::TypeBuilder<Mover>& t) {
    t.field("direction", &Mover::direction);
    t.field("speed", &Mover::speed);
    t.field("shakeMagnitude", &Mover::shakeMagnitude);
}

void Mover::onFrame() {
    const float dt = world().time().deltaTime;
    gw::Node& n = node();
    n.setPosition(n.position() + direction * speed * dt);
    // With a magnitude of 2 and a frame of 0.02 s, this shifts the object by at most 0.04 m.
    n.setPosition(n.position() + world().random().insideUnitSphere() * shakeMagnitude * dt);
}
