// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/Vehicle.h"

namespace Construction {

// Flips a vehicle between drive mode and work mode and tells a single listener about each flip.
void Vehicle::describe(gw::TypeBuilder<Vehicle>& t) {
    t.field("carType", &Vehicle::carType);
    t.field("currentDriveMode", &Vehicle::currentDriveMode);
    t.field("cameraTarget", &Vehicle::cameraTarget);
    t.operation("SwapDriveMode", &Vehicle::SwapDriveMode);
}

void Vehicle::SwapDriveMode() {
    currentDriveMode =
        currentDriveMode == DrivingMode::DRIVEMODE ? DrivingMode::WORKMODE : DrivingMode::DRIVEMODE;
    // The new mode is already stored when the listener runs.
    if (onChangeDriveMode)
        onChangeDriveMode(currentDriveMode);
}

// There is one slot: a new listener replaces the old one, and an empty function clears it.
void Vehicle::SetChangeListener(std::function<void(DrivingMode)> listener) {
    onChangeDriveMode = std::move(listener);
}

}  // namespace Construction
