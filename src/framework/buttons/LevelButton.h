// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"

// Marks a level button of the scene; its click does nothing of its own, the button's authored
// click list does the work.
class LevelButton : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<LevelButton>& t) {
        t.operation("Click", &LevelButton::Click);
    }

    void Click() {}
};
