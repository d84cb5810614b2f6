// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/parts/OnTuch.h"

#include "platform/core/Layers.h"
#include "platform/core/Math.h"
#include "platform/physics/PhysicsSystem.h"
#include "vehicles/parts/VehicleController.h"

// Latches a named entry in VehicleController::conditions when a short downward ray hits the chosen
// layer. onCreate writes the starting value and onFrame casts until the entry is true.
// MovingPartInSpace reads the same map to decide whether a part may slide.
void OnTuch::describe(gw::TypeBuilder<OnTuch>& t) {
    t.field("layerName", &OnTuch::layerName);
    t.field("conditionName", &OnTuch::conditionName);
    t.field("startState", &OnTuch::startState);
}

void OnTuch::onCreate() {
    // Overwrites a value an earlier level left behind.
    if (!conditionName.empty())
        VehicleController::conditions[conditionName] = startState;
}

void OnTuch::onFrame() {
    // Once the entry is true, whoever set it, no more rays are cast.
    if (conditionName.empty() || VehicleController::conditions[conditionName])
        return;
    const gw::LayerMask layer = gw::layerBit(gw::Layers::nameToLayer(layerName));
    if (gw::PhysicsSystem::raycast(world(), node().position(), -gw::axes::up, kReach, layer))
        VehicleController::conditions[conditionName] = true;
}
