// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"

// The pump screens' hose button; it acts only while the player drives the pump.
class ConcreteHoseButton : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<ConcreteHoseButton>& t) {
        t.operation("Click", &ConcreteHoseButton::Click);
    }

    void Click();
};
