// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "ground/GroundSmooth.h"
#include "ground/ISmoothTask.h"
#include "missions/Task.h"

namespace Construction {

// Level each listed ground patch; each patch reports itself once it is level.
class TaskSmooth : public Task, public ISmoothTask {
public:
    using Base = Task;
    static void describe(gw::TypeBuilder<TaskSmooth>& t);

    std::vector<gw::Ref<GroundSmooth>> groundToSmooth;

    void Init() override;
    bool RemoveGround(const GroundSmooth& ground) override;
};

}  // namespace Construction
