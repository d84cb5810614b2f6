// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "missions/Task.h"
#include "missions/zones/Hole.h"

namespace Construction {

// Drill a hole with the pile driver: the drill bit reaching its zone opens it.
class TaskDrill : public Task {
public:
    using Base = Task;
    static void describe(gw::TypeBuilder<TaskDrill>& t) { t.field("hole", &TaskDrill::hole); }

    gw::Ref<Hole> hole;

    void Init() override;
};

}  // namespace Construction
