// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "missions/Task.h"
#include "missions/zones/GrabContainer.h"
#include "missions/zones/PlaceZone.h"
#include "platform/core/Node.h"

namespace Construction {

// Carry a load on the crane hook from where the hook takes it to the zone where it is set down.
class TaskPlace : public Task {
public:
    using Base = Task;
    static void describe(gw::TypeBuilder<TaskPlace>& t);

    gw::Ref<PlaceZone> zone;
    gw::Ref<GrabContainer> container;

    void Init() override;
    // Hangs the load so that its hook point lies on the hook's anchor; the load then moves
    // with the hook.
    void SetHookAsParent(gw::Node& hook);
};

}  // namespace Construction
