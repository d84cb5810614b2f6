// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "tools/ToolComponents.h"

#include "platform/core/Reflection.h"
#include "tools/AddScripts.h"
#include "tools/KostilBody.h"
#include "tools/LineDrawingsControl.h"
#include "tools/Screenshoter.h"
#include "tools/TestStuff.h"
#include "tools/Train.h"

// Registers the tool components under their text names. The authoring operations look up
// "LineDrawingsControl" and "AddScripts" in scene files by these same names, so a rename has to be
// made in both places.
void registerToolComponents() {
    auto& r = gw::ComponentRegistry::global();
    r.add<KostilBody>("KostilBody");
    r.add<Train>("Train");
    r.add<LineDrawingsControl>("LineDrawingsControl");
    r.add<Screenshoter>("Screenshoter");
    r.add<TestStuff>("TestStuff");
    r.add<AddScripts>("AddScripts");
}
