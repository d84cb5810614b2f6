// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

namespace gw {

// What tracked machines read in one physics step.
struct TrackDriveInput {
    float vertical = 0.0f;              // -1 to 1, the stick's forward-back axis
    float horizontal = 0.0f;            // -1 to 1, its left-right axis
    bool shiftingGear = false;          // a gear change is under way
    std::optional<float> boostControl;  // pressed value (0-1) of the screen's boost control,
                                        // when the screen has one
    float rotationModificator = 1.0f;   // the machine's turn rate scale
    float dt = 0.02f;                   // s, the physics step
};

// What the tracks do with it.
struct TrackDriveCommand {
    float throttle = 0.0f;
    float brake = 0.0f;     // also reverses once stopped
    float steering = 0.0f;  // tracks never steer wheels
    bool handbrake = false;
    std::optional<float> boost;  // unset: leave the boost as it was
    float turnDegrees = 0.0f;    // turn of the body about its own up axis this step
};

// Forward only while the stick points mostly forward and no gear change is under way; back
// only while it points mostly back; past 0.8 sideways the machine only turns on the spot; a
// stick left exactly at rest holds the machine with the handbrake.
TrackDriveCommand trackDriveCommand(const TrackDriveInput& input);

}  // namespace gw
