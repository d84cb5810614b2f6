// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/screens/ScreenControl.h"

namespace Construction {

void ScreenControl::describe(gw::TypeBuilder<ScreenControl>& t) {
    t.field("type", &ScreenControl::type);
    t.field("control", &ScreenControl::control);
    t.field("ScreenMode", &ScreenControl::ScreenMode);
}

std::span<const gw::EnumEntry> enumEntries(ScreenControl::DrivingMode) {
    static const gw::EnumEntry entries[] = {{"DRIVEMODE", 0}, {"WORKMODE", 1}};
    return entries;
}

}  // namespace Construction
