// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>

#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace gw {
class World;
}

// A part that turns about one of its local axes while its input axis is pushed at least half
// way, optionally snapping onto a minimum and a maximum angle.
struct MovingPart {
    enum class axisOfRotation : int { axis_x = 0, axis_y = 1, axis_z = 2 };

    gw::Ref<gw::SceneObject> part;
    float speedAngle = 0.0f;  // degrees/s at full deflection
    axisOfRotation current_axis = axisOfRotation::axis_x;
    bool isLimited = false;
    float minAngle = 0.0f;        // degrees, local Euler angle
    float maxAngle = 0.0f;        // degrees, local Euler angle
    float limitCondition = 0.0f;  // degrees: the part snaps to a limit once closer than this
    std::string InputAxesName;    // empty: the part is inactive
    std::string PartName;         // key in VehicleController::movingPartStates; empty: none
    float axisValue = 0.0f;       // -1..1, the latest frame's input

    static void describe(gw::TypeBuilder<MovingPart>& t);

    void UpdatePart(const gw::World& world);
};

std::span<const gw::EnumEntry> enumEntries(MovingPart::axisOfRotation);
