// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/core/Component.h"

// A touch detector: sets its named condition once something on its layer is right below it.
// It never sets the condition back.
class OnTuch : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<OnTuch>& t);

    std::string layerName;      // the only layer the downward ray hits
    std::string conditionName;  // key in VehicleController::conditions; empty: does nothing
    bool startState = false;    // the condition's value when the level starts

    static constexpr float kReach = 0.1f;  // m below the object's origin

protected:
    void onCreate() override;
    void onFrame() override;
};
