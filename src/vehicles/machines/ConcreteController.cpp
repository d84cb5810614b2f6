// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/machines/ConcreteController.h"

// Switches the pouring effect at a binding's request, but only while ReachCorrectZone has last
// been called with true.
void ConcreteController::describe(gw::TypeBuilder<ConcreteController>& t) {
    t.field("concreteParticle", &ConcreteController::concreteParticle);
    t.field("correctZone", &ConcreteController::correctZone);
    t.operation("ReachCorrectZone", &ConcreteController::ReachCorrectZone);
    t.operation("EnableConcrete", &ConcreteController::EnableConcrete);
}

void ConcreteController::ReachCorrectZone(bool value) {
    correctZone = value;
}

// The zone gate holds for switching off too, so call this with false before
// ReachCorrectZone(false).
void ConcreteController::EnableConcrete(bool value) {
    if (correctZone && concreteParticle)
        concreteParticle->setActive(value);
}
