// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "framework/screens/CarType.h"
#include "platform/core/Reflection.h"

namespace Construction {

// The vehicle of one mission, for the mission buttons.
struct CarInfo {
    CarType carType = CarType::Track;  // authored, not read
    std::string carSprite;             // picture file, relative to the assets folder

    static void describe(gw::TypeBuilder<CarInfo>& t) {
        t.field("carType", &CarInfo::carType);
        t.field("carSprite", &CarInfo::carSprite);
    }
};

// Data asset: one entry per mission, indexed by the 0-based mission index.
struct CarsInfo {
    std::vector<CarInfo> missionCar;

    static void describe(gw::TypeBuilder<CarsInfo>& t) {
        t.field("missionCar", &CarsInfo::missionCar);
    }
};

}  // namespace Construction
