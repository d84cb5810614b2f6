// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "missions/Task.h"

namespace Construction {

class UnloadingZone;

// Tip the load in each of its unloading zones; a zone takes itself off the list when done.
class TaskUnloading : public Task {
public:
    using Base = Task;
    static void describe(gw::TypeBuilder<TaskUnloading>& t);

    std::vector<gw::Ref<UnloadingZone>> unloadingZones;

    void Init() override;
    bool lists(const UnloadingZone& zone) const;
    void remove(const UnloadingZone& zone);
};

}  // namespace Construction
