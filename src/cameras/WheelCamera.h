// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/camera/CameraViewPoint.h"

// Marks where the camera manager's wheel view sits on a vehicle.
class WheelCamera : public gw::CameraViewPoint {
public:
    using Base = gw::CameraViewPoint;
    static void describe(gw::TypeBuilder<WheelCamera>&) {}

    View view() const override { return View::Wheel; }
};
