// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/parts/RotatingPart.h"

// Spins a blade by a fixed angle on each UpdateBlade call while isRotating is set. TurnOnBlade and
// TurnOffBlade only flip that flag, so a change shows at the next update.
std::span<const gw::EnumEntry> enumEntries(RotatingPart::Direction) {
    static const gw::EnumEntry entries[] = {{"ClockWise", 0}, {"CounterClockWise", 1}};
    return entries;
}

void RotatingPart::describe(gw::TypeBuilder<RotatingPart>& t) {
    t.field("bladeName", &RotatingPart::bladeName);
    t.field("part", &RotatingPart::part);
    t.field("turnDirection", &RotatingPart::turnDirection);
    t.field("axisOfRotation", &RotatingPart::axisOfRotation);
    t.field("speed", &RotatingPart::speed);
    t.field("isRotating", &RotatingPart::isRotating);
    t.field("bladeParent", &RotatingPart::bladeParent);
}

void RotatingPart::UpdateBlade() {
    gw::SceneObject* blade = part.get();
    const int axis = static_cast<int>(axisOfRotation);
    if (!isRotating || !blade || axis < 0 || axis > 2)
        return;
    glm::vec3 turn(0.0f);
    // No frame time enters here: a speed of 6 completes a full turn in 60 updates. The direction
    // only flips the sign, so a negative speed reverses both choices.
    turn[axis] = turnDirection == Direction::CounterClockWise ? -speed : speed;
    blade->node().rotate(turn, gw::Space::Self);
}
