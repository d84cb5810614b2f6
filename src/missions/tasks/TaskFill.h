// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "ground/FillContainer.h"
#include "ground/IFillTask.h"
#include "missions/Task.h"

namespace Construction {

// Fill a truck bed with the excavator, bucket by bucket; the full bed reports the one step.
class TaskFill : public Task, public IFillTask {
public:
    using Base = Task;
    static void describe(gw::TypeBuilder<TaskFill>& t);

    gw::Ref<FillContainer> container;

    void Init() override;
    FillContainer* Container() const override { return container.get(); }
};

}  // namespace Construction
