// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/zones/PartOfTunnel.h"

#include "missions/zones/Drill.h"
#include "platform/physics/Collider.h"

namespace Construction {

// Hides the section's mesh at start and, on the first entry of a collider whose object has a
// Drill, shows it and runs the callback.
void PartOfTunnel::describe(gw::TypeBuilder<PartOfTunnel>& t) {
    t.field("visualMesh", &PartOfTunnel::visualMesh);
}

void PartOfTunnel::SetActivateCallback(std::function<void()> callback) {
    onActivateCallback = std::move(callback);
}

void PartOfTunnel::onStart() {
    if (visualMesh)
        visualMesh->setActive(false);
}

void PartOfTunnel::onTriggerEnter(gw::Collider& other) {
    // Without a mesh the section is not marked bored, so it also reports nothing.
    if (bored_ || !other.object().getComponent<Drill>() || !visualMesh)
        return;
    // Set before the callback runs, so code called from there already sees bored() as true.
    bored_ = true;
    visualMesh->setActive(true);
    if (onActivateCallback)
        onActivateCallback();
}

}  // namespace Construction
