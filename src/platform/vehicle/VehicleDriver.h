// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace gw {

class VehiclePhysics;

// Feeds a wheeled vehicle's pedals, steering, handbrake and boost from the virtual input axes
// and buttons (on-screen controls, keys, gamepad). Machines in track-drive mode read their own
// two axes instead, so this stays out of their way.
class VehicleDriver : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<VehicleDriver>& t);

    std::string throttleAxis = "Vertical";    // > 0 throttle, < 0 brake, then reverse
    std::string steeringAxis = "Horizontal";  // -1 full left, 1 full right
    std::string handbrakeButton = "Handbrake";
    std::string boostButton = "Boost";

protected:
    void onPhysicsStep() override;
    void onDisable() override;

private:
    VehiclePhysics* physics() const;
};

}  // namespace gw
