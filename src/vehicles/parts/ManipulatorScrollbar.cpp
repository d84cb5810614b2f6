// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/parts/ManipulatorScrollbar.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Scrollbar.h"

// Tracks whether a lever is held and returns the scrollbar on its object to rest on release.
// Creation and disabling also go through OnPointerUp, so a hidden lever does not stay pressed.
void ManipulatorScrollbar::describe(gw::TypeBuilder<ManipulatorScrollbar>& t) {
    t.field("pressed", &ManipulatorScrollbar::pressed);
    t.operation("OnPointerDown", &ManipulatorScrollbar::OnPointerDown);
    t.operation("OnPointerUp", &ManipulatorScrollbar::OnPointerUp);
}

void ManipulatorScrollbar::OnPointerDown() {
    pressed = true;
}

void ManipulatorScrollbar::OnPointerUp() {
    pressed = false;
    // The flag is already cleared here, so it is right even on an object without a scrollbar.
    if (gw::Scrollbar* lever = object().getComponent<gw::Scrollbar>())
        lever->setValue(kRest);
}
