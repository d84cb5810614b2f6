// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/zones/GrabContainer.h"

namespace Construction {

// Holds the two references a place task needs from its load; Init, also published as an operation,
// switches on the attach zone if there is one.
void GrabContainer::describe(gw::TypeBuilder<GrabContainer>& t) {
    t.field("attach", &GrabContainer::attach);
    t.field("hookPosition", &GrabContainer::hookPosition);
    t.operation("Init", &GrabContainer::Init);
}

void GrabContainer::Init() {
    if (AttachZone* zone = attach.get())
        zone->object().setActive(true);
}

}  // namespace Construction
