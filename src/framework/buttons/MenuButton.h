// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"

// Leaves the level for the menu.
class MenuButton : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<MenuButton>& t) {
        t.operation("Click", &MenuButton::Click);
    }

    void Click();
};
