// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/cargo/HookTrigger.h"

#include "platform/physics/Collider.h"
#include "vehicles/cargo/AttachCargo.h"

// Passes the touched cargo's template on to the HookController. A tagged volume without
// AttachCargo, or with an empty cargoType, passes null, which Grabb logs and ignores.
void HookTrigger::onTriggerEnter(gw::Collider& other) {
    HookController* controller = hookController.get();
    if (!controller || !other.object().compareTag("CargoAttach"))
        return;
    const auto* cargo = other.object().getComponent<AttachCargo>();
    controller->Grabb(cargo ? cargo->cargoType.get() : nullptr);
}
