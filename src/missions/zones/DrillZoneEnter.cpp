// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/zones/DrillZoneEnter.h"

#include "missions/CurrentTask.h"
#include "missions/tasks/TaskDrill.h"
#include "missions/zones/Hole.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

namespace Construction {

namespace {

// A tagged collider entering the volume advances the drill task whose hole names this zone, then
// swaps the hole's indicator for its open look. The tests are logged first, so entries that change
// nothing show up in the log too.
const char* trueOrFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void DrillZoneEnter::onTriggerEnter(gw::Collider& other) {
    const bool tagged = other.object().compareTag(tag);
    auto* task = currentTaskOfKind<TaskDrill>();
    gw::logInfo("Tag enter to hole: ", other.object().tag());
    gw::logInfo("col.CompareTag(tag): ", trueOrFalse(tagged));
    gw::logInfo("currentTask is TaskDrill: ", trueOrFalse(task != nullptr));
    Hole* hole = task ? task->hole.get() : nullptr;
    // Compares identity, so a bit entering another hole's volume does not advance the task.
    const bool ours = hole && hole->drillZone.get() == this;
    if (task)
        gw::logInfo("(currentTask as TaskDrill).hole.fillZone.Equals(this): ", trueOrFalse(ours));
    if (!tagged || !ours)
        return;
    // The hole was fetched before this call, so its looks change even if Progress moves the
    // mission on to another task.
    task->Progress();
    if (hole->holeIndicator)
        hole->holeIndicator->setActive(false);
    if (hole->blackHole)
        hole->blackHole->setActive(true);
}

}  // namespace Construction
