// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"
#include "platform/core/MathCodecs.h"
#include "vehicles/machines/PumpButtonLook.h"

// The pump screens' hose button; it acts only while the player drives the pump. Like a
// toggle, its picture takes `loweredColor` while the hose is down, so a player coming back to
// the pump sees which way the next press will move the hose.
class ConcreteHoseButton : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<ConcreteHoseButton>& t) {
        t.field("loweredColor", &ConcreteHoseButton::loweredColor);
        t.operation("Click", &ConcreteHoseButton::Click);
    }

    gw::Color loweredColor{0.45f, 0.85f, 0.35f, 1.0f};

    void Click();

protected:
    void onStart() override;
    void onLateFrame() override;

private:
    PumpButtonLook look_;
};
