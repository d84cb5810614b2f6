// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/zones/InCorrectZone.h"

#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "vehicles/Vehicle.h"

void InCorrectZone::onTriggerEnter(gw::Collider& other) {
    if (!other.object().compareTag(TagObjectNeededInZone))
        return;
    if (zonesInside_++ == 0)
        tellMachine(messageInZone);
}

void InCorrectZone::onTriggerExit(gw::Collider& other) {
    if (!other.object().compareTag(TagObjectNeededInZone) || zonesInside_ == 0)
        return;
    if (--zonesInside_ == 0)
        tellMachine(messageOutZone);
}

void InCorrectZone::onDisable() {
    // A switched-off part leaves every zone without exit events.
    if (zonesInside_ > 0)
        tellMachine(messageOutZone);
    zonesInside_ = 0;
}

void InCorrectZone::tellMachine(const std::string& message) {
    // The vehicle the part belongs to; the scene's root above it may be a group of vehicles.
    for (gw::Node* n = &node(); n; n = n->parent()) {
        if (n->object().getComponent<Construction::Vehicle>()) {
            n->object().sendMessage("CorrectZoneHandler", message);
            return;
        }
    }
}
