// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "missions/Task.h"

namespace Construction {

// Bring the machine into a state: done once a touch detector's condition reads `state`.
class TaskOnWrap : public Task {
public:
    using Base = Task;
    static void describe(gw::TypeBuilder<TaskOnWrap>& t);

    std::string condition;  // a key of VehicleController::conditions
    bool state = false;     // the value wanted

    void Init() override;

protected:
    void onFrame() override;

private:
    bool warnedMissing_ = false;
};

}  // namespace Construction
