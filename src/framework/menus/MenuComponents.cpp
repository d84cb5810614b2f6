// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/menus/MenuComponents.h"

#include "framework/menus/DynamicGrid.h"
#include "framework/menus/MenuManager.h"
#include "framework/menus/MissionButton.h"
#include "framework/menus/MissionButtonCar.h"
#include "framework/menus/RenameMissions.h"
#include "framework/screens/ScreenChapters.h"
#include "framework/screens/ScreenMissionSelect.h"
#include "platform/core/Reflection.h"

// Makes the menu and screen classes known to the global component registry, where a class can be
// looked up by its string name, as RenameMissions::ensureComponent does.
void registerMenuComponents() {
    using namespace Construction;
    auto& r = gw::ComponentRegistry::global();
    // The string, not the C++ class name, is the lookup key, so changing it breaks whatever still
    // asks for the old name.
    r.add<MenuManager>("MenuManager");
    r.add<RenameMissions>("RenameMissions");
    r.add<MissionButton>("MissionButton");
    r.add<MissionButtonCar>("MissionButtonCar");
    r.add<ScreenChapters>("ScreenChapters");
    r.add<ScreenMissionSelect>("ScreenMissionSelect");
    r.add<DynamicGrid>("DynamicGrid");
}
