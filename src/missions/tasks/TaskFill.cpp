// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/tasks/TaskFill.h"

namespace Construction {

void TaskFill::describe(gw::TypeBuilder<TaskFill>& t) {
    t.field("container", &TaskFill::container);
}

void TaskFill::Init() {
    if (FillContainer* bed = container.get())
        bed->Init();
    repeatAmount = 1;
}

}  // namespace Construction
