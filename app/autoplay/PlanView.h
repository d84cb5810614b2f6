// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>

#include <glm/glm.hpp>

// The site seen from above, as the task drivers judge it: points on the ground and turns
// about the vertical.

inline glm::vec2 flat(glm::vec3 v) {
    return {v.x, v.z};
}

// Signed degrees from `from` to `to` about the vertical, positive as a yaw grows.
inline float turnBetween(glm::vec2 from, glm::vec2 to) {
    float degrees = glm::degrees(std::atan2(to.x, to.y) - std::atan2(from.x, from.y));
    while (degrees > 180.0f)
        degrees -= 360.0f;
    while (degrees < -180.0f)
        degrees += 360.0f;
    return degrees;
}
