// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/tasks/TaskSmooth.h"

#include <algorithm>

namespace Construction {

// Starting the task asks for one step per list entry and switches the patches on. RemoveGround
// takes a reported patch off the list and tells the caller whether it was there.
void TaskSmooth::describe(gw::TypeBuilder<TaskSmooth>& t) {
    t.field("groundToSmooth", &TaskSmooth::groundToSmooth);
}

void TaskSmooth::Init() {
    repeatAmount = static_cast<int>(groundToSmooth.size());
    for (const gw::Ref<GroundSmooth>& ground : groundToSmooth) {
        if (ground)
            ground->object().setActive(true);
    }
}

bool TaskSmooth::RemoveGround(const GroundSmooth& ground) {
    const auto listed = std::find(groundToSmooth.begin(), groundToSmooth.end(), &ground);
    if (listed == groundToSmooth.end())
        return false;
    // Once its entry is gone, a patch reported again gets false, which keeps one patch from
    // counting twice.
    groundToSmooth.erase(listed);
    return true;
}

}  // namespace Construction
