// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/screens/ScreenPause.h"

#include "framework/registry/Registered.h"
#include "framework/screens/IMissionRunner.h"

namespace Construction {

// Refills the pause texts each time the component is enabled, joining the slides of the running
// mission into one string with a space after each. With no runner or no running mission, both
// texts keep what they had.
void ScreenPause::onEnable() {
    const IMissionRunner* missions = registered<IMissionRunner>();
    const auto mission = missions ? missions->runningMission() : std::nullopt;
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
