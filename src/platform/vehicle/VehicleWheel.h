// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/core/Reflection.h"

namespace gw {

// One wheel of a VehiclePhysics, as authored in the scene.
struct VehicleWheel {
    static void describe(TypeBuilder<VehicleWheel>& t);

    // Path below the vehicle's object of the node at the wheel's centre with its spring
    // stretched out (no load), e.g. "Wheels/FrontLeft".
    std::string node;
    // Path of the node that shows the wheel, moved, steered and rolled with it; may be empty.
    std::string visual;
    float radius = 0.5f;                // m, > 0
    float suspensionRestLength = 0.3f;  // m, >= 0
    bool steered = false;
    bool driven = true;
    bool handbrake = false;
};

}  // namespace gw
