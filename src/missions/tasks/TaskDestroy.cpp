// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/tasks/TaskDestroy.h"

#include <algorithm>

namespace Construction {

// Keeps the list of standing targets and sets how many must fall; RemoveTarget only edits the list
// and leaves repeatAmount alone.
void TaskDestroy::describe(gw::TypeBuilder<TaskDestroy>& t) {
    t.field("objects", &TaskDestroy::objects);
    t.field("minToDestroy", &TaskDestroy::minToDestroy);
}

void TaskDestroy::Init() {
    // With 5 targets, minToDestroy 3 needs 3 hits and 0 needs all 5.
    repeatAmount = minToDestroy != 0 ? minToDestroy : static_cast<int>(objects.size());
}

bool TaskDestroy::RemoveTarget(const Destroyble& target) {
    const auto listed = std::find(objects.begin(), objects.end(), &target);
    if (listed == objects.end())
        return false;
    objects.erase(listed);
    return true;
}

}  // namespace Construction
