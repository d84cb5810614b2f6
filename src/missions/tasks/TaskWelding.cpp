// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/tasks/TaskWelding.h"

#include "framework/registry/Registered.h"
#include "missions/ITargetArrow.h"

namespace Construction {

void TaskWelding::Init() {
    repeatAmount = 1;
    WeldingZone* welding = zone.get();
    if (!welding)
        return;
    welding->object().setActive(true);
    // The joint is a small ring somewhere along the track.
    if (ITargetArrow* arrow = registered<ITargetArrow>())
        arrow->StartArrow(&welding->object());
}

}  // namespace Construction
