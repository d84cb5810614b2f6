// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "missions/Task.h"
#include "missions/zones/WeldingZone.h"

namespace Construction {

// Weld a joint: the welder held in the zone for its seconds completes it.
class TaskWelding : public Task {
public:
    using Base = Task;
    static void describe(gw::TypeBuilder<TaskWelding>& t) { t.field("zone", &TaskWelding::zone); }

    gw::Ref<WeldingZone> zone;

    void Init() override;
};

}  // namespace Construction
