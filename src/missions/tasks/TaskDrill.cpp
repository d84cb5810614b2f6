// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/tasks/TaskDrill.h"

#include "framework/registry/Registered.h"
#include "missions/ITargetArrow.h"
#include "missions/zones/DrillZoneEnter.h"

namespace Construction {

// Shows the player the hole to drill by aiming the arrow and switching on the hole, its indicator
// and its drill zone.
void TaskDrill::Init() {
    Hole* target = hole.get();
    if (target) {
        if (ITargetArrow* arrow = registered<ITargetArrow>())
            arrow->StartArrow(&target->object());
    }
    // Set before the early return, so one Progress call completes the task even without a hole.
    repeatAmount = 1;
    if (!target)
        return;
    target->object().setActive(true);
    if (target->holeIndicator)
        target->holeIndicator->setActive(true);
    if (DrillZoneEnter* zone = target->drillZone.get())
        zone->object().setActive(true);
}

}  // namespace Construction
