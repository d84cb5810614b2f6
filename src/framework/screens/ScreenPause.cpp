// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/screens/ScreenPause.h"

#include "framework/registry/Registered.h"
#include "missions/MissionController.h"

namespace Construction {

void ScreenPause::onEnable() {
    const MissionController* missions = registered<MissionController>();
    const MultiMission* mission = missions ? missions->currentMission.get() : nullptr;
    if (!mission)
        return;
    std::string briefing;
    for (const std::string& slide : mission->discription)
        briefing += slide + " ";
    if (missionText)
        missionText->text = briefing;
    if (missionName)
        missionName->text = mission->missionName;
}

}  // namespace Construction
