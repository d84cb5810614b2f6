// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/tasks/TaskMoveInside.h"

#include "missions/zones/EnterMoveZone.h"

namespace Construction {

// Starting the task switches on the zone and the listed objects, then settles how many must
// arrive. EnterMoveZone edits rocks and minAmount directly from then on.
void TaskMoveInside::describe(gw::TypeBuilder<TaskMoveInside>& t) {
    t.field("correctZone", &TaskMoveInside::correctZone);
    t.field("rocks", &TaskMoveInside::rocks);
    t.field("minAmount", &TaskMoveInside::minAmount);
}

void TaskMoveInside::Init() {
    repeatAmount = 1;
    if (correctZone)
        correctZone->object().setActive(true);
    for (const gw::Ref<gw::SceneObject>& rock : rocks) {
        if (rock)
            rock->setActive(true);
    }
    // Five rocks with minAmount 0 give 5; an authored 3 stays 3.
    if (minAmount == 0)
        minAmount = static_cast<int>(rocks.size());
}

}  // namespace Construction
