// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/tasks/TaskFillConcrete.h"

#include "framework/registry/Registered.h"
#include "missions/ITargetArrow.h"

namespace Construction {

void TaskFillConcrete::describe(gw::TypeBuilder<TaskFillConcrete>& t) {
    t.field("minAmount", &TaskFillConcrete::minAmount);
    t.field("zoneSpawner", &TaskFillConcrete::zoneSpawner);
}

void TaskFillConcrete::Init() {
    repeatAmount = 1;
    AsphaltZoneSpawner* spawner = zoneSpawner.get();
    if (!spawner)
        return;
    spawner->object().setActive(true);
    // The slab lies off the road, out of sight from the gate.
    if (ITargetArrow* arrow = registered<ITargetArrow>())
        arrow->StartArrow(&spawner->object());
}

void TaskFillConcrete::OnZonePoured() {
    minAmount -= 1.0f;
    // Only the zone that brings the count exactly to 0 counts; later ones do nothing.
    if (minAmount == 0.0f)
        Progress();
}

}  // namespace Construction
