// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/MissionController.h"

#include "framework/progress/DataController.h"
#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenLose.h"
#include "framework/screens/ScreenMissionText.h"
#include "missions/ILookAtTask.h"
#include "platform/core/Log.h"

namespace Construction {

// Picks the level's mission at start and sets it going. The index comes from the registered
// DataController, the mission from the missions list, and the chosen one is kept in
// currentMission, which runningMission reads to describe it to others. When no mission can be
// chosen, the lose screen is shown if there is a GUIController.
void MissionController::describe(gw::TypeBuilder<MissionController>& t) {
    t.field("gui", &MissionController::gui);
    t.field("navigation", &MissionController::navigation);
    t.field("missions", &MissionController::missions);
}

int MissionController::missionCount() const {
    return static_cast<int>(missions.size());
}

std::optional<IMissionRunner::RunningMission> MissionController::runningMission() const {
    const MultiMission* mission = currentMission.get();
    if (!mission)
        return std::nullopt;
    // A dynamic_cast of a null pointer gives null, so a mission without a current task reports
    // false here.
    const bool looksOn = dynamic_cast<const ILookAtTask*>(mission->currentTask.get()) != nullptr;
    return RunningMission{mission->missionName, mission->discription, looksOn};
}

void MissionController::onStart() {
    GUIController* screens = registered<GUIController>();
    DataController* data = registered<DataController>();
    if (!data) {
        gw::logError("No DataController is registered to say which mission starts; ",
                     "no mission starts");
        if (screens)
            screens->showScreen<ScreenLose>();
        return;
    }
    const int index = data->currentMission;
    // The index is checked before the list is read; an entry in range that refers to nothing ends
    // in the same error below.
    const bool inList = index >= 0 && index < static_cast<int>(missions.size());
    MultiMission* mission = inList ? missions[static_cast<std::size_t>(index)].get() : nullptr;
    if (!mission) {
        gw::logError("No mission with index ", index, " in the mission list of ", object().path(),
                     " (", missions.size(), " entries); no mission starts");
        if (screens)
            screens->showScreen<ScreenLose>();
        return;
    }
    // Set before Step, so that code asking for the current mission or task during that call
    // already finds this one.
    currentMission = mission;
    mission->Step();
    // Asked after Step, so a mission that has stopped on bad data by then gets no briefing.
    if (mission->discription.empty() || mission->stoppedOnBadData() || !screens)
        return;
    screens->showScreen<ScreenMissionText>();
    if (ScreenMissionText* briefing = screens->FindScreen<ScreenMissionText>())
        briefing->SetNextSlide();
}

}  // namespace Construction
