// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "navigation/WayPoint.h"

#include "framework/registry/Registered.h"
#include "missions/MissionController.h"
#include "navigation/TaskReach.h"

// Passes a trigger contact on to the running task: Entered gives this point's id to the current
// TaskReach and then switches the point's object off. Any other visitor than one tagged Player, or
// any other kind of task, leaves the point as it is.
void WayPoint::describe(gw::TypeBuilder<WayPoint>& t) {
    t.field("id", &WayPoint::id);
    t.field("weight", &WayPoint::weight);
}

void WayPoint::onCreate() {
    collider = object().getComponent<gw::SphereCollider>();
}

void WayPoint::onTriggerEnter(gw::Collider& other) {
    Entered(other.object());
}

void WayPoint::Entered(const gw::SceneObject& visitor) {
    auto* missions = Construction::registered<Construction::MissionController>();
    if (!missions || !visitor.compareTag("Player"))
        return;
    Construction::MultiMission* mission = missions->currentMission.get();
    Construction::Task* current = mission ? mission->currentTask.get() : nullptr;
    // The cast gives null for a null task as well as for one of another type, so a single test
    // covers both.
    auto* reach = dynamic_cast<Construction::TaskReach*>(current);
    if (!reach)
        return;
    reach->NextCheckPoint(id);
    object().setActive(false);
}
