// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"

// Back to the control screen of the current vehicle in its current mode.
class PlayButton : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<PlayButton>& t) {
        t.operation("Click", &PlayButton::Click);
    }

    void Click();
};
