// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

// A cargo lying in the scene, beside its pick-up volume (tag "CargoAttach"). The hook hangs a
// copy of `cargoType`; when a collider tagged `tagOfEnteredCollider` arrives, the lying cargo
// hides (with `selfDestruction`) or shows.
class AttachCargo : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<AttachCargo>& t) {
        t.field("cargoType", &AttachCargo::cargoType);
        t.field("selfDestruction", &AttachCargo::selfDestruction);
        t.field("tagOfEnteredCollider", &AttachCargo::tagOfEnteredCollider);
    }

    gw::Ref<gw::SceneObject> cargoType;  // the template, carrying CargoSettings
    bool selfDestruction = false;
    std::string tagOfEnteredCollider = "Untagged";  // "Untagged": never reacts

    void onTriggerEnter(gw::Collider& other) override;
};
