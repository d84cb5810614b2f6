// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/screens/ScreenControl.h"

#include "framework/screens/GUIController.h"

namespace Construction {

// Tells callers whether the active screen is a vehicle control screen, and in which mode. Both
// queries work from the controller's active screen and keep no state of their own.
void ScreenControl::describe(gw::TypeBuilder<ScreenControl>& t) {
    t.field("type", &ScreenControl::type);
    t.field("control", &ScreenControl::control);
    t.field("ScreenMode", &ScreenControl::ScreenMode);
}

std::span<const gw::EnumEntry> enumEntries(ScreenControl::DrivingMode) {
    // Static because the returned span only points at the array; the values must match
    // DrivingMode.
    static const gw::EnumEntry entries[] = {{"DRIVEMODE", 0}, {"WORKMODE", 1}};
    return entries;
}

const ScreenControl* shownControlScreen(const GUIController* gui) {
    // A null active screen also casts to null.
    return gui ? dynamic_cast<const ScreenControl*>(gui->activeScreen.get()) : nullptr;
}

bool controlScreenShownIn(const GUIController* gui, ScreenControl::DrivingMode mode) {
    const ScreenControl* control = shownControlScreen(gui);
    return control && control->ScreenMode == mode;
}

}  // namespace Construction
