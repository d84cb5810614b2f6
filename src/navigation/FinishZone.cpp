// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "navigation/FinishZone.h"

#include "framework/registry/Registered.h"
#include "missions/MissionController.h"
#include "navigation/TaskReach.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

void FinishZone::describe(gw::TypeBuilder<FinishZone>& t) {
    t.field("tag", &FinishZone::tag);
}

void FinishZone::onCreate() {
    if (tag.empty())
        gw::logError("Finish zone \"", object().path(),
                     "\" has an empty tag: no vehicle can finish a reach task in it");
}

void FinishZone::onTriggerEnter(gw::Collider& other) {
    Entered(other.object());
}

void FinishZone::Entered(const gw::SceneObject& visitor) {
    auto* missions = Construction::registered<Construction::MissionController>();
    Construction::MultiMission* mission = missions ? missions->currentMission.get() : nullptr;
    Construction::Task* current = mission ? mission->currentTask.get() : nullptr;
    auto* reach = dynamic_cast<Construction::TaskReach*>(current);
    if (!reach || !visitor.compareTag(tag))
        return;
    // Off before the task completes: a following reach task may take this same marker and
    // switch it on again in its Init.
    object().setActive(false);
    reach->Progress();
    gw::logInfo("Progress");
}
