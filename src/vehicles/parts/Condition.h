// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/core/Reflection.h"

// A named fact of VehicleController::conditions and the value it must have.
struct Condition {
    std::string condition;
    bool state = false;

    static void describe(gw::TypeBuilder<Condition>& t) {
        t.field("condition", &Condition::condition);
        t.field("state", &Condition::state);
    }
};
