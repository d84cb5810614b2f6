// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/tasks/TaskFillHole.h"

#include "framework/registry/Registered.h"
#include "missions/ITargetArrow.h"
#include "missions/zones/FillHoleZone.h"

namespace Construction {

namespace {

// Starting the task switches on the hole's three looks and its pouring zone, then points the
// target arrow at the hole. Each of these may be unset and is then passed over.
void show(const gw::Ref<gw::SceneObject>& look) {
    if (look)
        look->setActive(true);
}

}  // namespace

void TaskFillHole::Init() {
    // Set before the early return, so a task without a hole still has its step count.
    repeatAmount = 1;
    Hole* target = hole.get();
    if (!target)
        return;
    show(target->holeIndicator);
    show(target->blackHole);
    show(target->whiteHole);
    if (FillHoleZone* zone = target->fillZone.get())
        zone->object().setActive(true);
    if (ITargetArrow* arrow = registered<ITargetArrow>())
        arrow->StartArrow(&target->object());
}

}  // namespace Construction
