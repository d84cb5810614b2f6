// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/tasks/TaskFillConcrete.h"

#include "framework/registry/Registered.h"
#include "ground/AsphaltZoneToPump.h"
#include "missions/ITargetArrow.h"
#include "platform/core/SceneObject.h"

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
    pointAtZoneNearest(spawner->node().position());
}

void TaskFillConcrete::OnZonePoured() {
    minAmount -= 1.0f;
    // Only the zone that brings the count exactly to 0 counts; later ones do nothing.
    if (minAmount == 0.0f) {
        Progress();
        return;
    }
    if (const gw::SceneObject* last = shown_.get())
        pointAtZoneNearest(last->node().position());
}

void TaskFillConcrete::pointAtZoneNearest(const glm::vec3& from) {
    AsphaltZoneSpawner* spawner = zoneSpawner.get();
    ITargetArrow* arrow = registered<ITargetArrow>();
    if (!spawner || !arrow)
        return;
    gw::SceneObject* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (auto* zone : spawner->object().getComponentsInChildren<AsphaltZoneToPump>()) {
        const float d = glm::distance(zone->node().position(), from);
        if (!zone->poured() && (!nearest || d < nearestDistance)) {
            nearest = &zone->object();
            nearestDistance = d;
        }
    }
    shown_ = nearest ? nearest : &spawner->object();
    arrow->StartArrow(shown_.get());
}

}  // namespace Construction
