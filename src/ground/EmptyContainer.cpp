// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "ground/EmptyContainer.h"

// Unloads a bed one piece per Empty call, walking content from the back and passing over null
// entries and pieces already hidden.
void EmptyContainer::describe(gw::TypeBuilder<EmptyContainer>& t) {
    t.field("content", &EmptyContainer::content);
    t.operation("Empty", &EmptyContainer::Empty);
}

void EmptyContainer::Empty() {
    for (auto it = content.rbegin(); it != content.rend(); ++it) {
        if (*it && (*it)->activeSelf()) {
            (*it)->setActive(false);
            return;
        }
    }
}
