// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/zones/EnterMoveZone.h"

#include <algorithm>

#include "missions/CurrentTask.h"
#include "missions/tasks/TaskMoveInside.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

namespace Construction {

// An object counts when the current move-inside task lists it and it carries the zone's tag. Each
// arrival shortens the task's list and its count.
void EnterMoveZone::describe(gw::TypeBuilder<EnterMoveZone>& t) {
    t.field("tagBiba", &EnterMoveZone::tagBiba);
}

void EnterMoveZone::onTriggerEnter(gw::Collider& other) {
    gw::logInfo(1);
    auto* task = currentTaskOfKind<TaskMoveInside>();
    if (!task)
        return;
    gw::logInfo(2);
    gw::SceneObject& arrived = other.object();
    auto& rocks = task->rocks;
    const auto rock = std::find(rocks.begin(), rocks.end(), &arrived);
    if (rock == rocks.end() || !arrived.compareTag(tagBiba))
        return;
    gw::logInfo(3);
    // Off the list, an object that rolls out and back in is not counted again.
    rocks.erase(rock);
    task->minAmount -= 1;
    // Tested for equality, so Progress runs once: with a count of 1, the next arrival gives 0 and
    // a later one gives -1, which does nothing.
    if (task->minAmount == 0) {
        gw::logInfo(4);
        task->Progress();
    }
}

}  // namespace Construction
