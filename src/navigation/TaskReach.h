// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "missions/IReachTask.h"
#include "missions/Task.h"
#include "navigation/KeyWayPoint.h"
#include "navigation/WayPoint.h"
#include "platform/core/SceneObject.h"

namespace Construction {

class NavigationController;

// Driving from one key point to another: shows the route's check points, puts the finish
// marker on the goal and points the arrow at the next check point. Check points move the
// arrow on; only the marker's finish zone completes the task.
class TaskReach : public Task, public IReachTask {
public:
    using Base = Task;
    static void describe(gw::TypeBuilder<TaskReach>& t);

    gw::Ref<KeyWayPoint> pointStart;
    gw::Ref<KeyWayPoint> pointFinish;
    gw::Ref<gw::SceneObject> finishPrefub;  // the finish marker, carrying a FinishZone

    // Live state.
    WayPointList wayPoints;      // the route from pointStart to pointFinish
    std::int32_t currentId = 0;  // index in wayPoints of the point the arrow shows

    void Init() override;
    // The check point with this id was entered: the arrow moves on to the one after it.
    void NextCheckPoint(std::int32_t id);

    gw::Node* startPoint() const override;

private:
    // The navigation controller, when the task's references allow it to run; else logs why
    // and stops the mission.
    NavigationController* checkSceneData();
    void faceSecondPoint() const;
};

}  // namespace Construction
