// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/Task.h"

#include <algorithm>

#include "framework/registry/Registered.h"
#include "missions/MissionController.h"
#include "missions/MultiMission.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace Construction {

// Counts a task's progress and tells its mission when to step on. The mission calls BaseInit,
// outside events then call Progress, and the call that brings repeatAmount to 0 calls the
// mission's Step, which leads back to BaseFinish. The owning mission comes from the scene data,
// the parent object or, as a last resort, the mission controller.
void Task::describe(gw::TypeBuilder<Task>& t) {
    t.field("mission", &Task::mission);
    t.field("repeatAmount", &Task::repeatAmount);
    t.field("car", &Task::car);
    t.operation("Progress", &Task::Progress);
}

void Task::onCreate() {
    if (!mission) {
        if (gw::Node* parent = node().parent())
            mission = parent->object().getComponent<MultiMission>();
    }
    const std::vector<ITaskPreparing*> found = object().getComponentsInChildren<ITaskPreparing>();
    taskPreparing.assign(found.begin(), found.end());
}

MultiMission* Task::owningMission() {
    if (!mission) {
        MissionController* missions = registered<MissionController>();
        // The result is kept in the field; while it is null, the next call looks again.
        mission = missions ? missions->currentMission.get() : nullptr;
    }
    return mission.get();
}

void Task::Progress() {
    MultiMission* owner = owningMission();
    repeatAmount -= 1;
    // Only the change from 1 to 0 steps the mission on. A further call takes the count to -1 and
    // returns here, so late triggers do not skip a task.
    if (repeatAmount != 0)
        return;
    if (owner) {
        owner->Step();
    } else {
        gw::logError(logName(), ": no mission to step on");
    }
}

void Task::ProgressShowingTheLast() {
    constexpr float lastStepShows = 2.0f;  // s
    // The count stays at 1 during the delay, since the delayed Progress is what lowers it.
    if (repeatAmount == 1) {
        invoke("Progress", lastStepShows);
    } else {
        Progress();
    }
}

void Task::BaseInit() {
    for (const gw::Ref<ITaskPreparing>& p : taskPreparing) {
        if (p)
            p->Init();
    }
    Init();
}

void Task::BaseFinish() {
    Finish();
    for (const gw::Ref<ITaskPreparing>& p : taskPreparing) {
        if (p)
            p->Finish();
    }
}

void Task::stopOnBadData(std::string_view problem) {
    if (MultiMission* owner = owningMission()) {
        owner->stopOnBadData(this, problem);
    } else {
        gw::logError(logName(), ": ", problem);
    }
}

std::string Task::logName() const {
    const gw::TypeInfo* type = typeInfo();
    const std::string className = type ? type->name : "Task";
    // Reads the field without the controller lookup, so a task whose mission is not yet known is
    // named by its own path.
    const MultiMission* owner = mission.get();
    if (!owner)
        return gw::concat("Task \"", object().path(), "\" (", className, ")");
    const auto& list = owner->tasks;
    const auto it = std::find_if(list.begin(), list.end(),
                                 [this](const gw::Ref<Task>& t) { return t.get() == this; });
    // Left blank for a task that is not in the mission's list; the third entry gives "2 ".
    const std::string index = it == list.end() ? "" : std::to_string(it - list.begin()) + " ";
    return gw::concat(owner->logName(), ", task ", index, "\"", object().name(), "\" (", className,
                      ")");
}

}  // namespace Construction
