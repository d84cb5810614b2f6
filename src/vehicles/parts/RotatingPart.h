// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>

#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "vehicles/parts/MovingPart.h"

// A blade that spins about one of its local axes while switched on, a fixed angle per frame.
struct RotatingPart {
    enum class Direction : int { ClockWise = 0, CounterClockWise = 1 };

    std::string bladeName;  // how callers find the blade
    gw::Ref<gw::SceneObject> part;
    Direction turnDirection = Direction::ClockWise;
    MovingPart::axisOfRotation axisOfRotation = MovingPart::axisOfRotation::axis_x;
    float speed = 0.0f;  // degrees per frame, so the rate follows the frame rate
    bool isRotating = false;
    gw::Ref<gw::SceneObject> bladeParent;  // may be empty

    static void describe(gw::TypeBuilder<RotatingPart>& t);

    void TurnOnBlade() { isRotating = true; }
    void TurnOffBlade() { isRotating = false; }
    void UpdateBlade();
};

std::span<const gw::EnumEntry> enumEntries(RotatingPart::Direction);
