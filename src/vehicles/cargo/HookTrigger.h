// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"
#include "vehicles/cargo/HookController.h"

// The hook's contact volume: a cargo's pick-up volume (tag "CargoAttach") that it touches
// hangs that cargo's template on the hook.
class HookTrigger : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<HookTrigger>& t) {
        t.field("hookController", &HookTrigger::hookController);
    }

    gw::Ref<HookController> hookController;

    void onTriggerEnter(gw::Collider& other) override;
};
