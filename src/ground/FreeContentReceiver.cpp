// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "ground/FreeContentReceiver.h"

#include "ground/Content.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace Construction {

// Finds the UnloadingZoneContent on its own object at creation, then hands it the type of a
// Content entering the trigger; the type is read before that Content is consumed.
void FreeContentReceiver::onCreate() {
    zone = object().getComponent<UnloadingZoneContent>();
}

void FreeContentReceiver::onTriggerEnter(gw::Collider& other) {
    Content* content = other.object().getComponent<Content>();
    if (!content || !zone)
        return;
    zone->ReceiveContent(content->Type());
    content->Consume();
}

}  // namespace Construction
