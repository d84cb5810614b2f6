// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/cargo/AttachCargo.h"

#include "platform/physics/Collider.h"

// Hides the lying cargo when a collider with the chosen tag arrives, or shows it if
// selfDestruction is off; the tag "Untagged" turns the reaction off, even for colliders that carry
// it.
void AttachCargo::onTriggerEnter(gw::Collider& other) {
    if (tagOfEnteredCollider == "Untagged" || !other.object().compareTag(tagOfEnteredCollider))
        return;
    object().setActive(!selfDestruction);
}
