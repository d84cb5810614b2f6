// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Button.h"

// A control-screen button that can be locked while the drill is under the ground.
class ButtonSettings : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<ButtonSettings>& t) {
        t.operation("OnDrillUnderTerrain", &ButtonSettings::OnDrillUnderTerrain);
    }

    gw::Ref<gw::Button> buttonThis;  // the button on the same object, taken on the first frame

    void OnDrillUnderTerrain(bool underTerrain);

protected:
    void onStart() override;
};
