// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/machines/ArmInput.h"

#include "platform/core/Math.h"

// Holds the settings of one boom segment and measures its angle. signedAngle takes the plain angle
// between the up axes of parent and arm, which has no sign, and adds one from the side the arm
// leans to, so that it can be compared with minAngle and maxAngle.
void ArmInput::describe(gw::TypeBuilder<ArmInput>& t) {
    t.field("arm", &ArmInput::arm);
    t.field("parent", &ArmInput::parent);
    t.field("input", &ArmInput::input);
    t.field("minAngle", &ArmInput::minAngle);
    t.field("maxAngle", &ArmInput::maxAngle);
    t.field("xMoveAxis", &ArmInput::xMoveAxis);
    t.field("yMoveAxis", &ArmInput::yMoveAxis);
    t.field("zMoveAxis", &ArmInput::zMoveAxis);
    t.field("minLength", &ArmInput::minLength);
    t.field("maxLength", &ArmInput::maxLength);
    t.field("speed", &ArmInput::speed);
    t.field("canMoveUp", &ArmInput::canMoveUp);
    t.field("canMoveDown", &ArmInput::canMoveDown);
}

float ArmInput::signedAngle() const {
    if (!arm || !parent)
        return 0.0f;
    const gw::Node& from = parent->node();
    const gw::Node& to = arm->node();
    const float angle = gw::angleBetween(from.up(), to.up());
    const glm::vec3 forward = glm::cross(from.right(), from.up());
    // An arm leaning 30 degrees against the forward axis gives -30. A dot product of exactly 0
    // keeps the plus sign, so an arm in line with the parent gives 0.
    return glm::dot(to.up(), forward) < 0.0f ? -angle : angle;
}
