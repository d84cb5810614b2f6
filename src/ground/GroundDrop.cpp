// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "ground/GroundDrop.h"

#include "platform/physics/Collider.h"

// Passes trigger events to the truck as a flag, filtered by tag in mark. Stay events set the flag
// again, so when one of two matching colliders leaves, the next stay event of the other restores
// it.
void GroundDrop::describe(gw::TypeBuilder<GroundDrop>& t) {
    t.field("truckController", &GroundDrop::truckController);
    t.field("tagOfCollider", &GroundDrop::tagOfCollider);
}

void GroundDrop::onTriggerEnter(gw::Collider& other) {
    mark(other, true);
}

void GroundDrop::onTriggerStay(gw::Collider& other) {
    mark(other, true);
}

void GroundDrop::onTriggerExit(gw::Collider& other) {
    mark(other, false);
}

void GroundDrop::mark(const gw::Collider& other, bool inside) {
    TruckBigContainerController* truck = truckController.get();
    if (truck && other.object().compareTag(tagOfCollider))
        truck->isUnderPlaceToDrop = inside;
}
