// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/FrameworkComponents.h"

#include "framework/buttons/ButtonSettings.h"
#include "framework/buttons/CheckerControl.h"
#include "framework/buttons/LevelButton.h"
#include "framework/buttons/MenuButton.h"
#include "framework/buttons/NextLevelButton.h"
#include "framework/buttons/PauseButton.h"
#include "framework/buttons/PlayButton.h"
#include "framework/buttons/Restart.h"
#include "framework/menus/MenuComponents.h"
#include "framework/progress/DataController.h"
#include "framework/registry/Controller.h"
#include "framework/registry/MainController.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenControl.h"
#include "framework/screens/ScreenLoading.h"
#include "framework/screens/ScreenLookAt.h"
#include "framework/screens/ScreenLose.h"
#include "framework/screens/ScreenMissionText.h"
#include "framework/screens/ScreenPause.h"
#include "framework/screens/ScreenStart.h"
#include "framework/screens/ScreenVictory.h"
#include "platform/core/Reflection.h"

// Fills the global component registry with the framework's classes, each under a text name equal
// to its class name. Controllers, screens and buttons are added here in groups, and the last call
// adds the menu classes.
void registerFrameworkComponents() {
    using namespace Construction;
    auto& r = gw::ComponentRegistry::global();
    // Name and type are paired by hand, and the compiler does not compare them: a copied line with
    // only one half changed would still build and register the wrong pair.
    r.add<MainController>("MainController");
    r.add<Controller>("Controller");
    r.add<DataController>("DataController");
    r.add<GUIController>("GUIController");

    // Screen is registered itself, next to the more specific screens, so it can be asked for by
    // its own name.
    r.add<Screen>("Screen");
    r.add<ScreenControl>("ScreenControl");
    r.add<ScreenStart>("ScreenStart");
    r.add<ScreenLoading>("ScreenLoading");
    r.add<ScreenLookAt>("ScreenLookAt");
    r.add<ScreenVictory>("ScreenVictory");
    r.add<ScreenLose>("ScreenLose");
    r.add<ScreenMissionText>("ScreenMissionText");
    r.add<ScreenPause>("ScreenPause");

    r.add<MenuButton>("MenuButton");
    r.add<NextLevelButton>("NextLevelButton");
    r.add<PauseButton>("PauseButton");
    r.add<PlayButton>("PlayButton");
    r.add<Restart>("Restart");
    r.add<LevelButton>("LevelButton");
    r.add<CheckerControl>("CheckerControl");
    r.add<ButtonSettings>("ButtonSettings");

    // Menu classes have a registration function of their own; a new one added there is picked up
    // through this call.
    registerMenuComponents();
}
