// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/LayerMask.h"

namespace gw {

struct WheelSettings {
    glm::vec3 position{0.0f};  // m, top of the suspension in the chassis' own frame; the wheel
                               // hangs straight down from here
    float radius = 0.5f;       // m, > 0
    float suspensionRestLength = 0.3f;  // m, spring length without load, >= 0
    bool steered = false;
    bool driven = true;
    bool handbrake = false;  // the handbrake holds this wheel
};

// Tracked machines are modelled as a row of driven, unsteered wheels under each track.
struct VehicleSettings {
    std::vector<WheelSettings> wheels;
    float engineTorque = 8000.0f;       // N·m at the wheels, all driven wheels together, >= 0
    float topSpeed = 80.0f;             // km/h in the forward gear, > 0
    float reverseTopSpeed = 15.0f;      // km/h in reverse, > 0
    float brakeTorque = 6000.0f;        // N·m per wheel at full brake and for the handbrake, >= 0
    float maxSteerAngle = 30.0f;        // degrees at full steering, 0-60; positive steers right
    float gearShiftTime = 0.4f;         // s without drive while the gear changes, >= 0
    float suspensionStiffness = 30.0f;  // N/m per kg of the vehicle (1/s²), > 0
    float suspensionDampingRatio = 0.5f;  // 0-1; 1 stops the bounce without overshoot
    float suspensionTravel = 0.25f;       // m a spring may compress or stretch from rest, > 0
    // × each wheel's share of the weight (>= 1). Bullet caps every spring at 6 kN, which
    // cannot carry a heavy machine.
    float suspensionForceLimit = 4.0f;
    float tyreGrip = 1.2f;            // friction coefficient of the tyres on ground, > 0
    float rollInfluence = 0.1f;       // 0-1: how much cornering forces roll the body
    float rollingResistance = 0.02f;  // N per N of load, >= 0
    float dragArea = 6.0f;            // m², drag coefficient × frontal area, >= 0
    // N·m at the wheels, all driven wheels together, against the roll while the drive pedal is
    // up, >= 0: a lorry off the throttle slows as a real one does instead of coasting for
    // hundreds of metres.
    float engineBraking = 0.0f;
    LayerMask groundLayers = kAllLayers;  // what the wheels stand on
};

}  // namespace gw
