// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "framework/registry/Registered.h"
#include "missions/MissionController.h"
#include "missions/MultiMission.h"
#include "missions/Task.h"

namespace Construction {

// The task that runs now: the current task of the registered mission controller's mission.
inline Task* currentTask() {
    MissionController* missions = registered<MissionController>();
    MultiMission* mission = missions ? missions->currentMission.get() : nullptr;
    return mission ? mission->currentTask.get() : nullptr;
}

// The current task when it is of kind T, else nullptr.
template <typename T>
T* currentTaskOfKind() {
    return dynamic_cast<T*>(currentTask());
}

}  // namespace Construction
