// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "navigation/NavigationComponents.h"

#include "navigation/FinishZone.h"
#include "navigation/KeyWayPoint.h"
#include "navigation/NavigationArrow.h"
#include "navigation/NavigationController.h"
#include "navigation/Path.h"
#include "navigation/PathsMap.h"
#include "navigation/TaskReach.h"
#include "navigation/WayPoint.h"
#include "platform/core/Reflection.h"

// Enters the navigation classes in the global component registry under their class names. WayPoint
// comes ahead of KeyWayPoint, which derives from it.
void registerNavigationComponents() {
    using namespace Construction;
    auto& r = gw::ComponentRegistry::global();
    r.add<WayPoint>("WayPoint");
    r.add<KeyWayPoint>("KeyWayPoint");
    r.add<Path>("Path");
    r.add<PathsMap>("PathsMap");
    r.add<NavigationController>("NavigationController");
    // Derives from Task, which is not added here, so the missions' classes have to be registered
    // beforehand.
    r.add<TaskReach>("TaskReach");
    r.add<FinishZone>("FinishZone");
    r.add<NavigationArrow>("NavigationArrow");
}
