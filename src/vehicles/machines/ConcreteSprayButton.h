// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"
#include "platform/core/MathCodecs.h"
#include "vehicles/machines/PumpButtonLook.h"

// The pump screens' spray button; it acts only while the player drives the pump. Its picture
// takes `sprayingColor` while the spray is on: from high up the thin stream is easy to miss.
class ConcreteSprayButton : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<ConcreteSprayButton>& t) {
        t.field("sprayingColor", &ConcreteSprayButton::sprayingColor);
        t.operation("Click", &ConcreteSprayButton::Click);
    }

    gw::Color sprayingColor{0.45f, 0.85f, 0.35f, 1.0f};

    void Click();

protected:
    void onStart() override;
    void onLateFrame() override;

private:
    PumpButtonLook look_;
};
