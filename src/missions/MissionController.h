// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "framework/registry/Controller.h"
#include "framework/screens/IMissionRunner.h"
#include "missions/MultiMission.h"

namespace Construction {

class GUIController;

// Holds every mission of the level; on its first frame it starts the one the progress store
// names and, when that mission has a briefing, opens it over the control screen.
class MissionController : public Controller, public IMissionRunner {
public:
    using Base = Controller;
    static void describe(gw::TypeBuilder<MissionController>& t);

    gw::Ref<GUIController> gui;                   // authored; not read
    gw::Ref<Controller> navigation;               // authored; not read
    std::vector<gw::Ref<MultiMission>> missions;  // index = mission index of the progress store

    gw::Ref<MultiMission> currentMission;  // the running mission, set on the first frame

    int missionCount() const override;
    std::optional<RunningMission> runningMission() const override;

protected:
    void onStart() override;
};

}  // namespace Construction
