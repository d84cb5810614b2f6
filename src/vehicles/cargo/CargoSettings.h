// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <span>

#include "platform/core/Component.h"

// On a cargo template: which kind of load it is, which decides how it hangs on the hook.
class CargoSettings : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<CargoSettings>& t) {
        t.field("cargoType", &CargoSettings::cargoType);
    }

    enum class CargoType : int {
        Panel = 0,
        Pile = 1,
        Floor = 2,
        PanelVertical = 3,
        Tube = 4,
        TubeSmall = 5,
        Beam = 6,
        Road = 7,
        RoadPerpendicular = 8,
        BeamPerpendicular = 9,
    };

    CargoType cargoType = CargoType::Panel;
};

std::span<const gw::EnumEntry> enumEntries(CargoSettings::CargoType);
