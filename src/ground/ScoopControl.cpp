// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "ground/ScoopControl.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace Construction {

// Carries one load at a time from a content source to an unloading zone. Trigger events remember
// the source and zone nearby, and the frame update takes or gives when the derived bucket's checks
// agree. The load itself lives in the storage on this object, whose current content tells whether
// the bucket is full.
void ScoopControl::describe(gw::TypeBuilder<ScoopControl>& t) {
    t.operation("GiveContent", &ScoopControl::GiveContent);
}

void ScoopControl::onCreate() {
    contentStorage = object().getComponent<VisualContentStorage>();
}

void ScoopControl::onTriggerEnter(gw::Collider& other) {
    if (Content* content = other.object().getComponent<Content>())
        nearContent = content;
    if (UnloadingZoneContent* zone = other.object().getComponent<UnloadingZoneContent>())
        nearZone = zone;
}

void ScoopControl::onTriggerExit(gw::Collider& other) {
    forgetNear(other.object());
}

// Only the remembered object is forgotten, so leaving an older source does not drop a newer one.
void ScoopControl::forgetNear(const gw::SceneObject& left) {
    if (nearContent && &nearContent->object() == &left)
        nearContent.reset();
    if (nearZone && &nearZone->object() == &left)
        nearZone.reset();
}

void ScoopControl::onFrame() {
    VisualContentStorage* storage = contentStorage.get();
    Content* held = storage ? storage->CurrentContent() : nullptr;
    if (!nearContent && !held)
        return;
    // Taking needs an empty bucket and ends the frame's work, so the load is given in a later
    // frame at the earliest.
    if (CheckForReceiveContent() && !held && nearContent && !nearContent->IsConsumed()) {
        ReceiveContent(*nearContent);
        return;
    }
    if (CheckForGiveContent() && held)
        GiveContent();
}

void ScoopControl::ReceiveContent(Content& content) {
    if (VisualContentStorage* storage = contentStorage.get()) {
        // The visual starts at zero parts, and the Receive below then puts in the part being
        // taken.
        storage->Init(content.Type(), 0);
        if (Content* held = storage->CurrentContent()) {
            held->Receive();
            OnReceive();
        }
    }
    content.Consume();
    // A source switched off by taking its last part raises no leave event.
    if (content.IsConsumed())
        forgetNear(content.object());
}

void ScoopControl::GiveContent() {
    VisualContentStorage* storage = contentStorage.get();
    Content* held = storage ? storage->CurrentContent() : nullptr;
    if (!nearZone || !held)
        return;
    // The storage is cleared last, so the zone gets the held type and OnEmpty still finds the load
    // in place.
    nearZone->ReceiveContent(held->Type());
    OnEmpty();
    storage->Clear();
}

}  // namespace Construction
