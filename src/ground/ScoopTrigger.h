// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "ground/ScoopController.h"
#include "platform/core/Component.h"

// The bucket's trigger volume: tells the bucket controller whether it is in a dig zone and in
// the ground.
class ScoopTrigger : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<ScoopTrigger>& t);

    gw::Ref<ScoopController> scoopController;

    void onTriggerStay(gw::Collider& other) override;
    void onTriggerExit(gw::Collider& other) override;
};
