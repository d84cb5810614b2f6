// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "framework/screens/CarType.h"
#include "framework/screens/ScreenControl.h"

namespace Construction {

// What the screen switcher needs of the level's player controller (a registered controller):
// the kind and mode of the vehicle the player operates, which pick its control screen.
class ICurrentCar {
public:
    virtual ~ICurrentCar() = default;

    struct CarScreen {
        CarType carType;
        ScreenControl::DrivingMode driveMode;
    };

    // Nothing while the player has no vehicle.
    virtual std::optional<CarScreen> currentCarScreen() const = 0;
};

}  // namespace Construction
