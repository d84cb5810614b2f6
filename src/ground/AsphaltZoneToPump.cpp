// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "ground/AsphaltZoneToPump.h"

#include "ground/IConcreteTask.h"
#include "missions/CurrentTask.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/scene/MeshRenderer.h"

namespace Construction {

// Adds up pouring time on a zone and, past the limit, swaps the marker for the finished surface
// and tells the current concrete task. The zone's collider doubles as its state: CheckCollider
// disables it and poured reads it back.
void AsphaltZoneToPump::describe(gw::TypeBuilder<AsphaltZoneToPump>& t) {
    t.field("zoneModel", &AsphaltZoneToPump::zoneModel);
    t.field("timer", &AsphaltZoneToPump::timer);
    t.operation("CheckCollider", &AsphaltZoneToPump::CheckCollider);
}

void AsphaltZoneToPump::CheckCollider() {
    timer += world().time().deltaTime;
    // Time adds up across separate pours: with steps of 0.06 s, the fourth hit reaches 0.24 and
    // pours the zone.
    if (timer <= kPourSeconds)
        return;
    if (zoneModel)
        zoneModel->setActive(false);
    if (auto* surface = object().getComponent<gw::MeshRenderer>())
        surface->setEnabled(true);
    if (auto* collider = object().getComponent<gw::Collider>())
        collider->setEnabled(false);
    if (auto* task = currentTaskOfKind<IConcreteTask>())
        task->OnZonePoured();
}

bool AsphaltZoneToPump::poured() const {
    const auto* collider = object().getComponent<gw::Collider>();
    // A zone without a collider never reads as poured.
    return collider && !collider->enabled();
}

}  // namespace Construction
