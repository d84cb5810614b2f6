// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"

// Opens the pause screen.
class PauseButton : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<PauseButton>& t) {
        t.operation("Click", &PauseButton::Click);
    }

    void Click();
};
