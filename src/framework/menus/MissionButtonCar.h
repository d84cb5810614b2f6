// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "framework/menus/MissionButton.h"
#include "platform/ui/Image.h"

namespace Construction {

// A mission button that also shows the mission's vehicle once the mission is open.
class MissionButtonCar : public MissionButton {
public:
    using Base = MissionButton;
    static void describe(gw::TypeBuilder<MissionButtonCar>& t);

    gw::Ref<gw::Image> carImage;
};

}  // namespace Construction
