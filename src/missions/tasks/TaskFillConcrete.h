// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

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
};

}  // namespace Construction
