// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "ground/IContentReceiveListener.h"
#include "ground/UnloadingZoneContent.h"
#include "missions/Task.h"

namespace Construction {

// Deliver material into the listed zones; each delivery counts one, the last one 2 seconds
// later so that it shows before the mission steps on.
class TaskFillContent : public Task, public IContentReceiveListener {
public:
    using Base = Task;
    static void describe(gw::TypeBuilder<TaskFillContent>& t);

    std::vector<gw::Ref<UnloadingZoneContent>> zones;

    void Init() override;
    void Finish() override;
    void OnContentReceive(ContentType type) override;
};

}  // namespace Construction
