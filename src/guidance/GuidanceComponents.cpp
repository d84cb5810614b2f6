// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "guidance/GuidanceComponents.h"

#include "guidance/GuidanceHud.h"
#include "guidance/TaskCaption.h"
#include "platform/core/Reflection.h"

// Registers the caption and HUD classes by name in the global registry, for creation or lookup by
// that name.
void registerGuidanceComponents() {
    auto& r = gw::ComponentRegistry::global();
    r.add<TaskCaption>("TaskCaption");
    r.add<GuidanceHud>("GuidanceHud");
}
