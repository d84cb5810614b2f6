// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "GameComponents.h"

#include "cameras/CameraComponents.h"
#include "framework/FrameworkComponents.h"
#include "ground/GroundComponents.h"
#include "guidance/GuidanceComponents.h"
#include "missions/MissionComponents.h"
#include "missions/tasks/TaskComponents.h"
#include "missions/zones/ZoneComponents.h"
#include "navigation/NavigationComponents.h"
#include "platform/PlatformComponents.h"
#include "services/ServiceComponents.h"
#include "tools/ToolComponents.h"
#include "vehicles/VehicleComponents.h"

void registerGameComponents() {
    // Game classes derive from engine classes, and each folder's from the folders below it, so
    // the order is the layers' order.
    gw::registerPlatformComponents();
    registerServiceComponents();
    registerFrameworkComponents();
    registerVehicleComponents();
    registerMissionComponents();
    registerNavigationComponents();
    registerCameraComponents();
    registerGroundComponents();
    registerTaskComponents();
    registerZoneComponents();
    registerToolComponents();
    registerGuidanceComponents();
}
