// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "navigation/ReachComponents.h"

#include "navigation/FinishZone.h"
#include "navigation/NavigationArrow.h"
#include "navigation/TaskReach.h"
#include "platform/core/Reflection.h"

// Registers three component classes in the global registry under the names given as strings; of
// these, only TaskReach lives in the Construction namespace.
void registerReachComponents() {
    auto& r = gw::ComponentRegistry::global();
    r.add<Construction::TaskReach>("TaskReach");
    r.add<FinishZone>("FinishZone");
    r.add<NavigationArrow>("NavigationArrow");
}
