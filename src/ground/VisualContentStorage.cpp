// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "ground/VisualContentStorage.h"

namespace Construction {

// Tracks which of several content visuals is in use. Init picks one by type, AddContent and
// RemoveContent then act on it, and Clear returns to none.
void VisualContentStorage::describe(gw::TypeBuilder<VisualContentStorage>& t) {
    t.field("contentVisuals", &VisualContentStorage::contentVisuals);
    t.operation("AddContent", &VisualContentStorage::AddContent);
    t.operation("RemoveContent", &VisualContentStorage::RemoveContent);
    t.operation("Clear", &VisualContentStorage::Clear);
}

void VisualContentStorage::Init(ContentType type, int count) {
    for (const gw::Ref<Content>& visual : contentVisuals) {
        // The first match wins, and empty entries are skipped.
        if (visual && visual->Type() == type) {
            currentContent = visual;
            visual->Init(count);
            return;
        }
    }
}

void VisualContentStorage::Clear() {
    currentContent.reset();
    // Each visual is cleared, not just the current one, so none stays filled from earlier use.
    for (const gw::Ref<Content>& visual : contentVisuals) {
        if (visual)
            visual->Clear();
    }
}

// Does nothing until Init has picked a visual.
void VisualContentStorage::AddContent() {
    if (Content* content = currentContent.get())
        content->Receive();
}

void VisualContentStorage::RemoveContent() {
    if (Content* content = currentContent.get())
        content->Consume();
}

}  // namespace Construction
