// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/zones/FillHoleZone.h"

#include "missions/CurrentTask.h"
#include "missions/tasks/TaskFillHole.h"
#include "missions/zones/Hole.h"

namespace Construction {

// Supplies what TimedWorkZone needs for pouring: the current fill task, the hole's seconds counter
// and the change of looks at the end.
void FillHoleZone::describe(gw::TypeBuilder<FillHoleZone>& t) {
    t.field("tag", &FillHoleZone::tag);
    t.field("isFilling", &FillHoleZone::isFilling);
    t.field("timeToFill", &FillHoleZone::timeToFill);
}

Task* FillHoleZone::zoneTask() const {
    return currentTaskOfKind<TaskFillHole>();
}

// Hands out the address of the hole's own counter, so changes made through it stay with the hole.
// The cast needs a task that came from zoneTask; a task without a hole gives null.
float* FillHoleZone::secondsLeft(Task& task) {
    Hole* hole = static_cast<TaskFillHole&>(task).hole.get();
    return hole ? &hole->freeSpaceInZone : nullptr;
}

void FillHoleZone::onDone(Task& task) {
    Hole* hole = static_cast<TaskFillHole&>(task).hole.get();
    if (!hole)
        return;
    if (hole->holeIndicator)
        hole->holeIndicator->setActive(false);
    if (hole->blackHole)
        hole->blackHole->setActive(false);
    // Init has already shown this look; setting it here makes the end state hold regardless.
    if (hole->whiteHole)
        hole->whiteHole->setActive(true);
}

}  // namespace Construction
