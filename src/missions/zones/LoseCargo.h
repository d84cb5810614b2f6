// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"

// A volume a cargo must stay in: a collider tagged "Cargo" leaving it shows the lose screen,
// unless the mission is already won.
class LoseCargo : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<LoseCargo>&) {}

    void onTriggerExit(gw::Collider& other) override;
};
