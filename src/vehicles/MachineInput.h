// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "platform/core/World.h"
#include "platform/input/InputAxes.h"
#include "platform/ui/Scrollbar.h"

// How the machine controllers read the player's controls.

// A virtual input axis, -1 to 1; 0 in a world without input.
inline float inputAxis(const gw::World& world, std::string_view name) {
    const gw::InputAxes* axes = world.service<gw::InputAxes>();
    return axes ? axes->axis(name) : 0.0f;
}

// A lever acts only when pushed right to one end: exactly 1 or exactly 0. It rests at 0.5.
inline bool leverAtOne(const gw::Scrollbar* lever) {
    return lever && lever->value() == 1.0f;
}
inline bool leverAtZero(const gw::Scrollbar* lever) {
    return lever && lever->value() == 0.0f;
}
