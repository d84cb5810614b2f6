// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "missions/IDestroyTask.h"
#include "missions/Task.h"
#include "missions/zones/Destroyble.h"

namespace Construction {

// Knock down targets: each listed quest target that breaks while this task runs counts once.
class TaskDestroy : public Task, public IDestroyTask {
public:
    using Base = Task;
    static void describe(gw::TypeBuilder<TaskDestroy>& t);

    std::vector<gw::Ref<Destroyble>> objects;  // the targets still standing
    int minToDestroy = 0;                      // 0: every listed target

    void Init() override;
    bool isAllObjectDestroyed() const { return objects.empty(); }
    // Takes a broken target off the list; false when it was not on it.
    bool RemoveTarget(const Destroyble& target);
};

}  // namespace Construction
