// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace gw {

// The driver's controls for one physics step.
struct DriveInput {
    float throttle = 0.0f;  // 0-1
    // 0-1. Brakes while rolling forward; held at a standstill it shifts into reverse and drives
    // backwards (throttle then brakes, and held at a standstill shifts forward again).
    float brake = 0.0f;
    float steering = 0.0f;  // -1 (full left) to 1 (full right)
    bool handbrake = false;
    float boost = 1.0f;  // engine torque multiplier, 1-2.5
};

}  // namespace gw
