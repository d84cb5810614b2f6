// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "missions/ITaskPreparing.h"
#include "platform/core/ActionList.h"

namespace Construction {

// Authored calls made when its task starts and when it finishes.
class TaskEvents : public ITaskPreparing {
public:
    using Base = ITaskPreparing;
    static void describe(gw::TypeBuilder<TaskEvents>& t) {
        t.field("startEvents", &TaskEvents::startEvents);
        t.field("finishEvents", &TaskEvents::finishEvents);
    }

    gw::ActionList startEvents;
    gw::ActionList finishEvents;

    void Init() override { startEvents.run(); }
    void Finish() override { finishEvents.run(); }
};

}  // namespace Construction
