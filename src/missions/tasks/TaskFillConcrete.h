// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "ground/AsphaltZoneSpawner.h"
#include "ground/IConcreteTask.h"
#include "missions/Task.h"

namespace Construction {

// Pour concrete over a grid of zones with the pump; the last zone still needed reports the one
// step.
class TaskFillConcrete : public Task, public IConcreteTask {
public:
    using Base = Task;
    static void describe(gw::TypeBuilder<TaskFillConcrete>& t);

    float minAmount = 0.0f;  // pour zones still to pour
    gw::Ref<AsphaltZoneSpawner> zoneSpawner;

    void Init() override;
    void OnZonePoured() override;

private:
    // The arrow shows one unpoured zone at a time, the nearest to `from`, so that its distance
    // tells how far the hose end is from a mat still to pour.
    void pointAtZoneNearest(const glm::vec3& from);

    gw::Ref<gw::SceneObject> shown_;  // the zone the arrow shows
};

}  // namespace Construction
