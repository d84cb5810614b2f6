// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "ground/Deformer.h"
#include "platform/core/Component.h"
#include "vehicles/machines/KDMScoopControl.h"

// The trigger volume of the small digging machine's drum: while the turning drum is in the
// ground its deformer works.
class KDMScoopTrigger : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<KDMScoopTrigger>&) {}

    gw::Ref<Deformer> deformer;             // on this object
    gw::Ref<KDMScoopControl> scoopControl;  // on the nearest ancestor that has one

    void onTriggerStay(gw::Collider& other) override;
    void onTriggerExit(gw::Collider& other) override;

protected:
    void onCreate() override;
};
