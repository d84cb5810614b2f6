// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/screens/CarType.h"
#include "missions/ITaskPreparing.h"
#include "platform/core/Component.h"

namespace Construction {

class MultiMission;

// Base of every task kind. Life cycle: BaseInit (preparations, then the kind's Init, which sets
// repeatAmount) -> Progress ... -> the count reaches exactly 0 and the mission steps on, which
// calls BaseFinish (the kind's Finish, then the preparations).
class Task : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<Task>& t);

    gw::Ref<MultiMission> mission;  // found on the parent object when not authored
    int repeatAmount = 0;           // progress steps still needed
    CarType car = CarType::Track;   // the mission's vehicle; read on a mission's first task only
    std::vector<gw::Ref<ITaskPreparing>> taskPreparing;  // gathered when the task is created

    // One progress step; zones, triggers and timers call it, also for a task that is not current.
    void Progress();
    // Progress, but the last step comes 2 s of game time later, so that it shows before the
    // mission steps on.
    void ProgressShowingTheLast();
    void BaseInit();
    void BaseFinish();

    virtual void Init() {}
    virtual void Finish() {}

    // For scene data the task cannot run with: logs `problem` naming the mission and the task,
    // and stops the mission on the lose screen.
    void stopOnBadData(std::string_view problem);
    // "Mission "MISSION 1" (Missions/First), task 0 "Reach" (TaskReach)".
    std::string logName() const;

protected:
    void onCreate() override;

private:
    // The authored or found mission, else the mission controller's running one.
    MultiMission* owningMission();
};

}  // namespace Construction
