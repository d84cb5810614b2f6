// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/camera/CameraViewPoint.h"

// Marks where the camera manager's cockpit view sits inside a vehicle.
class CockpitCamera : public gw::CameraViewPoint {
public:
    using Base = gw::CameraViewPoint;
    static void describe(gw::TypeBuilder<CockpitCamera>&) {}

    View view() const override { return View::Cockpit; }
};
