// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "app/autoplay/SetUpOutriggers.h"

#include "app/autoplay/Autopilot.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"

// Pushes the lever fully on each call, but leaves the axis untouched until input exists and the
// pilot reports work mode.
void setUpOutriggers(Autopilot& pilot) {
    auto* input = pilot.world().service<gw::InputSystem>();
    if (!input || !pilot.inMode(Construction::ScreenControl::DrivingMode::WORKMODE))
        return;
    input->axes().setAxis("Lever4", 1.0f);
}
