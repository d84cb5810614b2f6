// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "missions/BuildingStage.h"
#include "missions/Task.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace Construction {

class MissionController;

// A mission: its tasks run strictly one after the other; stepping past the last is the victory.
class MultiMission : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<MultiMission>& t);

    // Empty at the first step: every task on this object and its active descendants.
    std::vector<gw::Ref<Task>> tasks;
    std::string missionName;                 // empty: "MISSION <n>" at the first step
    std::vector<std::string> discription;    // the briefing, one slide each
    gw::Ref<gw::SceneObject> startPosition;  // where the vehicle starts for most first tasks
    gw::Ref<MissionController> controller;   // authored; not read
    std::vector<BuildingStage> StagesPoints;
    std::vector<gw::Ref<gw::SceneObject>> activateOnStart;
    std::vector<gw::Ref<gw::SceneObject>> deactivateOnStart;

    // Live state.
    gw::Ref<Task> currentTask;  // the task that runs; the last one after the victory
    int currentTaskId = 0;      // index of the next task to start

    // Ends the current task and starts the next one, or declares the victory.
    void Step();
    bool isLast() const;
    void Victory();
    void Lose();

    // Logs `problem` naming this mission (and `task`, if any), stops the mission for good and
    // shows the lose screen.
    void stopOnBadData(const Task* task, std::string_view problem);
    bool stoppedOnBadData() const { return stopped_; }
    // "Mission "MISSION 1" (Missions/First)", for log lines.
    std::string logName() const;

private:
    void stepOnce();
    void gatherTasks();
    void startMission();
    // Places the vehicle for the first task; false when the scene data does not allow it.
    bool placeVehicle(Task& first);

    bool stopped_ = false;
    bool stepping_ = false;
    bool stepAgain_ = false;
};

}  // namespace Construction
