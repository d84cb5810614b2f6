// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/tasks/TaskBoring.h"

namespace Construction {

void TaskBoring::describe(gw::TypeBuilder<TaskBoring>& t) {
    t.field("tunnel", &TaskBoring::tunnel);
    t.operation("OnPartDrilled", &TaskBoring::OnPartDrilled);
}

void TaskBoring::Init() {
    // Nothing clears it when the task ends: the tunnel keeps reporting here.
    if (tunnel)
        tunnel->SetTunelListener(*this);
}

void TaskBoring::OnPartDrilled() {
    ProgressShowingTheLast();
}

}  // namespace Construction
