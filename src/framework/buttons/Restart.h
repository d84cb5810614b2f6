// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"

// Reloads the level scene; the same mission starts again.
class Restart : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<Restart>& t) { t.operation("Click", &Restart::Click); }

    void Click();
};
