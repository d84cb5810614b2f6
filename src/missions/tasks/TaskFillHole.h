// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "missions/Task.h"
#include "missions/zones/Hole.h"

namespace Construction {

// Fill a hole by pouring into it for the hole's seconds of free space.
class TaskFillHole : public Task {
public:
    using Base = Task;
    static void describe(gw::TypeBuilder<TaskFillHole>& t) { t.field("hole", &TaskFillHole::hole); }

    gw::Ref<Hole> hole;

    void Init() override;
};

}  // namespace Construction
