// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"

// A volume the player's vehicle must never enter: entering it shows the lose screen.
class LoseTrigger : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<LoseTrigger>&) {}

    void onTriggerEnter(gw::Collider& other) override;
};
