// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"

// The pump screens' spray button; it acts only while the player drives the pump.
class ConcreteSprayButton : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<ConcreteSprayButton>& t) {
        t.operation("Click", &ConcreteSprayButton::Click);
    }

    void Click();
};
