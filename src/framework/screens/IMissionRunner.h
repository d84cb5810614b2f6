// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Construction {

// What the framework's screens and buttons need of the level's mission runner (a registered
// controller), so the framework stays below the missions.
class IMissionRunner {
public:
    virtual ~IMissionRunner() = default;

    struct RunningMission {
        const std::string& missionName;
        const std::vector<std::string>& discription;  // the briefing, one slide each
        bool looksOn;  // its current task is the scripted look-at task
    };

    // The number of missions of the level.
    virtual int missionCount() const = 0;
    // The mission that runs; nothing before the level's first frame.
    virtual std::optional<RunningMission> runningMission() const = 0;
};

}  // namespace Construction
