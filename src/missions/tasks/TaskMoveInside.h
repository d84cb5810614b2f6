// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "missions/Task.h"
#include "platform/core/SceneObject.h"

namespace Construction {

class EnterMoveZone;

// Push objects into a zone: done when `minAmount` of them have arrived.
class TaskMoveInside : public Task {
public:
    using Base = Task;
    static void describe(gw::TypeBuilder<TaskMoveInside>& t);

    gw::Ref<EnterMoveZone> correctZone;
    std::vector<gw::Ref<gw::SceneObject>> rocks;  // still to arrive
    int minAmount = 0;                            // how many must still arrive; 0: all of them

    void Init() override;
};

}  // namespace Construction
