// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

// What a driver does with the sticks to reach a point: the pure steering rule of the autopilot.
struct DriveCommand {
    float throttle = 0.0f;  // -1 (brake, then reverse) to 1, the "Vertical" axis
    float steering = 0.0f;  // -1 left to 1 right
};

class DriveToPoint {
public:
    // Wheeled machines: steer towards the point, hold a cruising speed, slow for bends.
    DriveCommand wheeled(glm::vec3 position, glm::vec3 forward, float speed, glm::vec3 target,
                         float seconds);
    // Tracked machines: turn on the spot until facing the point, then drive straight at it.
    DriveCommand tracked(glm::vec3 position, glm::vec3 forward, glm::vec3 target) const;

    // Signed degrees from the forward direction to the target, positive to the right.
    static float bearing(glm::vec3 position, glm::vec3 forward, glm::vec3 target);

private:
    float stuckFor_ = 0.0f;    // s spent pushing without moving
    float reverseFor_ = 0.0f;  // s left of backing out
};
