// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "framework/screens/CarType.h"
#include "framework/screens/ScreenControl.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace Construction {

// On the root object of every vehicle: its kind, its drive mode and what the cameras follow.
class Vehicle : public gw::Component {
public:
    using Base = gw::Component;
    using DrivingMode = ScreenControl::DrivingMode;
    static void describe(gw::TypeBuilder<Vehicle>& t);

    CarType carType = CarType::Track;
    DrivingMode currentDriveMode = DrivingMode::DRIVEMODE;
    gw::Ref<gw::SceneObject> cameraTarget;  // empty: the vehicle's own root is followed
    std::function<void(DrivingMode)> onChangeDriveMode;

    void SwapDriveMode();
    void SetChangeListener(std::function<void(DrivingMode)> listener);
};

}  // namespace Construction
