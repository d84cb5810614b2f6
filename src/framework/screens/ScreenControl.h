// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <span>

#include "framework/screens/CarType.h"
#include "framework/screens/Screen.h"

namespace Construction {

class GUIController;

// The control screen of one vehicle kind in one mode.
class ScreenControl : public Screen {
public:
    using Base = Screen;
    static void describe(gw::TypeBuilder<ScreenControl>& t);

    enum class DrivingMode : int { DRIVEMODE = 0, WORKMODE = 1 };

    CarType type = CarType::Track;
    gw::Ref<gw::Component> control;  // the vehicle's VehicleControl; authored, not read
    DrivingMode ScreenMode = DrivingMode::DRIVEMODE;
};

std::span<const gw::EnumEntry> enumEntries(ScreenControl::DrivingMode);

// The vehicle control screen the GUI shows, or null while a menu, briefing or pause is up.
const ScreenControl* shownControlScreen(const GUIController* gui);
// Whether the shown screen is a control screen in that mode.
bool controlScreenShownIn(const GUIController* gui, ScreenControl::DrivingMode mode);

}  // namespace Construction
