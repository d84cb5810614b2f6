// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "missions/Task.h"
#include "missions/zones/DirtTunnel.h"
#include "missions/zones/ITunnelListener.h"

namespace Construction {

// Bore the tunnel: each bored part counts one (the authored repeatAmount), the last one 2 s
// later so that it shows before the mission steps on.
class TaskBoring : public Task, public ITunnelListener {
public:
    using Base = Task;
    static void describe(gw::TypeBuilder<TaskBoring>& t);

    gw::Ref<DirtTunnel> tunnel;

    void Init() override;
    void OnPartDrilled() override;
};

}  // namespace Construction
