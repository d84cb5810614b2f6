// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/AxisLever.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Scrollbar.h"

namespace gw {

namespace {
// Each frame copies a named input axis onto the Scrollbar of the same object, unless a pointer
// holds the bar. pushing_ records that the axis moved it, so the return to rest is written once,
// on letting go or on disable.
constexpr float restValue = 0.5f;
constexpr float pushThreshold = 0.5f;  // axis deflection that moves the lever to its end
}  // namespace

void AxisLever::describe(TypeBuilder<AxisLever>& t) {
    t.field("axis", &AxisLever::axis);
}

void AxisLever::onFrame() {
    auto* lever = object().getComponent<Scrollbar>();
    InputSystem* input = world().service<InputSystem>();
    if (!lever || !input || axis.empty())
        return;
    // Dropping the mark leaves the lever where the finger puts it: with the axis at rest, nothing
    // springs it back to 0.5 afterwards.
    if (lever->heldBy()) {
        pushing_ = false;
        return;
    }
    const float value = input->axes().axis(axis);
    if (value > pushThreshold || value < -pushThreshold) {
        lever->setValue(value > 0.0f ? 1.0f : 0.0f);
        pushing_ = true;
    } else if (pushing_) {
        lever->setValue(restValue);
        pushing_ = false;
    }
}

void AxisLever::onDisable() {
    if (!pushing_)
        return;
    if (auto* lever = object().getComponent<Scrollbar>())
        lever->setValue(restValue);
    pushing_ = false;
}

}  // namespace gw
