// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "GameComponents.h"

#include "cameras/CameraComponents.h"
#include "framework/menus/MenuComponents.h"
#include "framework/progress/DataController.h"
#include "framework/registry/MainController.h"
#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenLoading.h"
#include "framework/screens/ScreenLookAt.h"
#include "framework/screens/ScreenLose.h"
#include "framework/screens/ScreenStart.h"
#include "framework/screens/ScreenVictory.h"
#include "ground/GroundComponents.h"
#include "missions/MissionComponents.h"
#include "navigation/NavigationComponents.h"
#include "navigation/ReachComponents.h"
#include "platform/PlatformComponents.h"
#include "platform/core/Reflection.h"
#include "platform/vehicle/VehiclePhysics.h"
#include "tools/ToolComponents.h"
#include "vehicles/DefaultGear.h"
#include "vehicles/InputController.h"
#include "vehicles/PlayerController.h"
#include "vehicles/Vehicle.h"
#include "vehicles/VehicleComponents.h"
#include "vehicles/VehicleControl.h"

void registerGameComponents() {
    using namespace Construction;
    // Game classes derive from engine classes, which must be in the registry first.
    gw::registerPlatformComponents();
    auto& r = gw::ComponentRegistry::global();
    r.add<MainController>("MainController");
    r.add<Controller>("Controller");
    r.add<DataController>("DataController");
    r.add<GUIController>("GUIController");
    r.add<InputController>("InputController");
    r.add<PlayerController>("PlayerController");

    r.add<Screen>("Screen");
    r.add<ScreenControl>("ScreenControl");
    r.add<ScreenStart>("ScreenStart");
    r.add<ScreenLoading>("ScreenLoading");
    r.add<ScreenLookAt>("ScreenLookAt");
    r.add<ScreenVictory>("ScreenVictory");
    r.add<ScreenLose>("ScreenLose");

    r.add<Vehicle>("Vehicle");
    r.add<DefaultGear>("DefaultGear");
    r.add<VehicleControl>("VehicleControl");

    registerNavigationComponents();
    registerMissionComponents();
    registerMenuComponents();
    registerReachComponents();
    registerToolComponents();
    registerCameraComponents();
    registerVehicleComponents();
    registerGroundComponents();

    // Vehicles take control only while a control screen is up (never under pause or briefing).
    gw::VehiclePhysics::setControlCheck([](gw::World&) {
        GUIController* gui = registered<GUIController>();
        return gui && dynamic_cast<ScreenControl*>(gui->activeScreen.get()) != nullptr;
    });
}
