// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/MissionComponents.h"

#include "framework/buttons/ButtonSettings.h"
#include "framework/buttons/CheckerControl.h"
#include "framework/buttons/LevelButton.h"
#include "framework/buttons/MenuButton.h"
#include "framework/buttons/NextLevelButton.h"
#include "framework/buttons/PauseButton.h"
#include "framework/buttons/PlayButton.h"
#include "framework/buttons/Restart.h"
#include "framework/screens/ScreenMissionText.h"
#include "framework/screens/ScreenPause.h"
#include "missions/ITaskPreparing.h"
#include "missions/MissionController.h"
#include "missions/MultiMission.h"
#include "missions/Task.h"
#include "missions/TaskContentActivator.h"
#include "missions/TaskEvents.h"
#include "platform/core/Reflection.h"

void registerMissionComponents() {
    using namespace Construction;
    auto& r = gw::ComponentRegistry::global();
    r.add<MissionController>("MissionController");
    r.add<MultiMission>("MultiMission");
    r.add<Task>("Task");
    r.add<ITaskPreparing>("ITaskPreparing");
    r.add<TaskEvents>("TaskEvents");
    r.add<TaskContentActivator>("TaskContentActivator");

    r.add<ScreenMissionText>("ScreenMissionText");
    r.add<ScreenPause>("ScreenPause");

    r.add<MenuButton>("MenuButton");
    r.add<NextLevelButton>("NextLevelButton");
    r.add<PauseButton>("PauseButton");
    r.add<PlayButton>("PlayButton");
    r.add<Restart>("Restart");
    r.add<LevelButton>("LevelButton");
    r.add<CheckerControl>("CheckerControl");
    r.add<ButtonSettings>("ButtonSettings");
}
