// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"
#include "vehicles/InputController.h"

namespace Construction {

// Base of the machine-specific controllers.
class VehicleControl : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<VehicleControl>& t) {
        t.field("control", &VehicleControl::control);
    }

    gw::Ref<InputController> control;  // authored; no behaviour reads it
};

}  // namespace Construction
