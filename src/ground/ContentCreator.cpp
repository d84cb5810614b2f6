// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "ground/ContentCreator.h"

#include "platform/core/SceneObject.h"

namespace Construction {

// Passes deliveries in a zone on to a hill of material. onCreate finds the zone and registers as
// its listener; OnContentReceive then grows the hill by one part when the type matches.
void ContentCreator::describe(gw::TypeBuilder<ContentCreator>& t) {
    t.field("hillContent", &ContentCreator::hillContent);
    t.field("zone", &ContentCreator::zone);
    t.field("hideZoneAfterFill", &ContentCreator::hideZoneAfterFill);
}

void ContentCreator::onCreate() {
    if (!zone)
        zone = object().getComponentInChildren<UnloadingZoneContent>(true);
    if (UnloadingZoneContent* z = zone.get())
        z->AddReceiveListener(*this);
}

void ContentCreator::OnContentReceive(ContentType type) {
    Content* hill = hillContent.get();
    if (!hill || type != hill->Type())
        return;
    hill->Receive();
    // Tested after Receive, so the delivery that completes the hill also hides the zone.
    if (hideZoneAfterFill && hill->IsFilled() && zone)
        zone->object().setActive(false);
}

}  // namespace Construction
