// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"

// After a victory: unlocks and stores the next mission, then loads the level scene for it.
// After the last mission of the list it starts mission 0 and stores nothing.
class NextLevelButton : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<NextLevelButton>& t) {
        t.operation("Click", &NextLevelButton::Click);
    }

    void Click();
};
