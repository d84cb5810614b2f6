// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/buttons/NextLevelButton.h"

#include <algorithm>

#include "framework/buttons/LoadBehindLoadingScreen.h"
#include "framework/progress/DataController.h"
#include "framework/registry/Registered.h"
#include "framework/screens/IMissionRunner.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

// Advances the stored progress by one mission and loads the level scene. The progress store
// supplies and receives the mission index, the mission runner supplies the count, and without both
// the click only logs an error.
void NextLevelButton::Click() {
    using namespace Construction;
    DataController* data = registered<DataController>();
    const IMissionRunner* missions = registered<IMissionRunner>();
    if (!data || !missions) {
        gw::logError(object().path(), ": the next mission needs a registered ",
                     data ? "MissionController" : "DataController", "; nothing is loaded");
        return;
    }
    const int next = data->currentMission + 1;
    // With 5 missions, index 3 gives 4, which is unlocked and saved; index 4 gives 5, equal to the
    // count, so the index returns to 0 without a Save.
    if (next == missions->missionCount()) {
        data->currentMission = 0;
    } else {
        // Raised, never lowered: replaying an early mission must not lock later ones again.
        data->levelUnloced = std::max(data->levelUnloced, next);
        data->currentMission = next;
        data->Save();
    }
    loadBehindLoadingScreen(world(), "Game");
}
