// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/progress/DataController.h"

#include <algorithm>

#include "framework/registry/MainController.h"
#include "platform/core/MathCodecs.h"
#include "platform/core/World.h"

namespace Construction {

// Carries the player's progress across scene loads and keeps it in the settings. A starting store
// loads the saved value, then either becomes the world's instance or gives its registry place to
// the existing one and destroys itself. Saving writes currentMission and never lowers the stored
// value, while levelUnloced is refreshed from the settings by Load.
gw::WorldInstance<DataController> DataController::_instance;

void DataController::describe(gw::TypeBuilder<DataController>& t) {
    t.field("levelUnloced", &DataController::levelUnloced);
    t.field("currentMission", &DataController::currentMission);
    t.field("missionsCarsInfo", &DataController::missionsCarsInfo);
    t.field("unlockedButtonColor", &DataController::unlockedButtonColor);
    t.field("lockedButtonColor", &DataController::lockedButtonColor);
    t.operation("Load", &DataController::Load);
    t.operation("Save", &DataController::Save);
    t.operation("GoToNextLevel", &DataController::GoToNextLevel);
    t.operation("ClearPrefs", &DataController::ClearPrefs);
}

DataController* DataController::Instance() {
    return _instance.find();
}

void DataController::onStart() {
    world().dontDestroyOnLoad(object());
    Load();
    if (!_instance.in(world())) {
        _instance.set(world(), this);
        return;
    }
    DataController* survivor = _instance.findIn(world());
    // Without this check a store that is already the instance would go on to destroy itself.
    if (survivor == this)
        return;
    // A duplicate that came with a newly loaded scene: give the survivor its registry place.
    if (MainController* registry = MainController::instance()) {
        auto& list = registry->controllers;
        // Drops this store's entries and appends the survivor. The changed list makes
        // MainController discard its kept answers, so the next query no longer returns the store
        // about to be destroyed.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [this](const gw::Ref<Controller>& c) { return c.get() == this; }),
                   list.end());
        list.emplace_back(survivor);
    }
    world().destroy(object());
}

void DataController::Load() {
    gw::Settings& settings = world().settings();
    // With nothing saved yet, the key is created from currentMission and levelUnloced keeps its
    // present value.
    if (!settings.hasKey(UNLOCKED_LEVEL)) {
        Save();
        return;
    }
    levelUnloced = settings.getInt(UNLOCKED_LEVEL);
}

void DataController::Save() {
    gw::Settings& settings = world().settings();
    // The key is tested first because an absent one has no value to compare. With 5 stored,
    // playing mission 2 again leaves 5, while reaching mission 6 writes 6.
    if (!settings.hasKey(UNLOCKED_LEVEL) || settings.getInt(UNLOCKED_LEVEL) < currentMission) {
        settings.setInt(UNLOCKED_LEVEL, currentMission);
    }
}

void DataController::GoToNextLevel() {
    // Raised before saving so that the next mission counts as unlocked: from mission 3, a stored 3
    // becomes 4.
    currentMission += 1;
    Save();
    world().loadScene("Game");
}

void DataController::ClearPrefs() {
    // Removes every setting, not just the progress key. The values in memory stay as they are.
    world().settings().deleteAll();
}

}  // namespace Construction
