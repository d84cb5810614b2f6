// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/tasks/TaskFillConcrete.h"

namespace Construction {

void TaskFillConcrete::describe(gw::TypeBuilder<TaskFillConcrete>& t) {
    t.field("minAmount", &TaskFillConcrete::minAmount);
    t.field("zoneSpawner", &TaskFillConcrete::zoneSpawner);
}

void TaskFillConcrete::Init() {
    repeatAmount = 1;
    if (AsphaltZoneSpawner* spawner = zoneSpawner.get())
        spawner->object().setActive(true);
}

void TaskFillConcrete::OnZonePoured() {
    minAmount -= 1.0f;
    // Only the zone that brings the count exactly to 0 counts; later ones do nothing.
    if (minAmount == 0.0f)
        Progress();
}

}  // namespace Construction
