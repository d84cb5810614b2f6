// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/tasks/TaskOnWrap.h"

#include "missions/CurrentTask.h"
#include "platform/core/Log.h"
#include "vehicles/parts/VehicleController.h"

namespace Construction {

void TaskOnWrap::describe(gw::TypeBuilder<TaskOnWrap>& t) {
    t.field("condition", &TaskOnWrap::condition);
    t.field("state", &TaskOnWrap::state);
}

void TaskOnWrap::Init() {
    repeatAmount = 1;
}

void TaskOnWrap::onFrame() {
    // Any wrap task being current is enough: each one watches its own condition.
    if (!currentTaskOfKind<TaskOnWrap>())
        return;
    const auto& conditions = VehicleController::conditions;
    const auto found = conditions.find(condition);
    if (found == conditions.end()) {
        if (!warnedMissing_)
            gw::logWarning(logName(), ": no touch detector sets the condition \"", condition,
                           "\"; set the task's condition to one a detector on the machine sets");
        warnedMissing_ = true;
        return;
    }
    if (found->second == state)
        Progress();
}

}  // namespace Construction
