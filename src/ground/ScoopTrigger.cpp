// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "ground/ScoopTrigger.h"

#include "platform/physics/Collider.h"

namespace {

// Turns trigger contacts into two flags on the bucket controller, by tag: CorrectZone for the dig
// zone, Terrain or Ground for soil. Staying sets a flag and leaving clears it.
bool isSoil(const gw::SceneObject& o) {
    return o.compareTag("Terrain") || o.compareTag("Ground");
}

}  // namespace

void ScoopTrigger::describe(gw::TypeBuilder<ScoopTrigger>& t) {
    t.field("scoopController", &ScoopTrigger::scoopController);
}

// Setting the flags on each stay event matters when soil colliders overlap: leaving one clears
// underGround, and the next stay event from the other sets it again.
void ScoopTrigger::onTriggerStay(gw::Collider& other) {
    ScoopController* bucket = scoopController.get();
    if (!bucket)
        return;
    if (other.object().compareTag("CorrectZone"))
        bucket->correctZone = true;
    if (isSoil(other.object()))
        bucket->underGround = true;
}

void ScoopTrigger::onTriggerExit(gw::Collider& other) {
    ScoopController* bucket = scoopController.get();
    if (!bucket)
        return;
    if (other.object().compareTag("CorrectZone"))
        bucket->correctZone = false;
    if (isSoil(other.object()))
        bucket->underGround = false;
}
