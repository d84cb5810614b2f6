// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/menus/MissionButton.h"

#include "framework/progress/DataController.h"
#include "framework/registry/MainController.h"
#include "framework/registry/Registered.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace Construction {

// Passes the button's mission index to the progress store. The store is looked up in the registry
// on each call instead of being kept, so a store that has since handed over its place is not
// written to by mistake.
void MissionButton::describe(gw::TypeBuilder<MissionButton>& t) {
    t.field("_buttonTextUI", &MissionButton::_buttonTextUI);
    t.field("_image", &MissionButton::_image);
    t.field("_lockImage", &MissionButton::_lockImage);
    t.field("missionToLoad", &MissionButton::missionToLoad);
    t.operation("loadMission", &MissionButton::loadMission);
}

void MissionButton::loadMission() {
    DataController* store = registered<DataController>();
    if (!store) {
        gw::logError("MissionButton on ", object().path(),
                     ": no DataController in the scene's registry");
        return;
    }
    // Changes the selection in memory only; the saved progress stays as it is until
    // DataController::Save runs.
    store->currentMission = missionToLoad;
}

}  // namespace Construction
