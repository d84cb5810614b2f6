// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/tasks/TaskWelding.h"

namespace Construction {

void TaskWelding::Init() {
    if (WeldingZone* welding = zone.get())
        welding->object().setActive(true);
    repeatAmount = 1;
}

}  // namespace Construction
