// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "app/autoplay/DriveToPoint.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float cruise = 11.0f;     // m/s on straight road
constexpr float bendSpeed = 5.0f;   // m/s when the point is well off the bonnet
constexpr float stuckAfter = 3.0f;  // s of throttle without moving
constexpr float backOutFor = 2.0f;  // s of reversing to get free
}  // namespace

float DriveToPoint::bearing(glm::vec3 position, glm::vec3 forward, glm::vec3 target) {
    const glm::vec3 d = target - position;
    const float want = std::atan2(d.x, d.z);
    const float have = std::atan2(forward.x, forward.z);
    float err = glm::degrees(want - have);
    while (err > 180.0f)
        err -= 360.0f;
    while (err < -180.0f)
        err += 360.0f;
    return err;
}

DriveCommand DriveToPoint::wheeled(glm::vec3 position, glm::vec3 forward, float speed,
                                   glm::vec3 target, float seconds) {
    const float err = bearing(position, forward, target);
    DriveCommand c;
    if (reverseFor_ > 0.0f) {
        reverseFor_ -= seconds;
        c.throttle = -1.0f;
        c.steering = err > 0.0f ? -1.0f : 1.0f;
        return c;
    }
    c.steering = std::clamp(err / 25.0f, -1.0f, 1.0f);
    const float distance = glm::length(glm::vec2(target.x - position.x, target.z - position.z));
    const float wanted = std::abs(err) > 35.0f || distance < 12.0f ? bendSpeed : cruise;
    if (speed < wanted) {
        c.throttle = 1.0f;
    } else if (speed > wanted + 2.0f) {
        c.throttle = -0.6f;
    }
    stuckFor_ = c.throttle > 0.0f && speed < 0.3f ? stuckFor_ + seconds : 0.0f;
    if (stuckFor_ > stuckAfter) {
        stuckFor_ = 0.0f;
        reverseFor_ = backOutFor;
    }
    return c;
}

DriveCommand DriveToPoint::tracked(glm::vec3 position, glm::vec3 forward, glm::vec3 target) const {
    const float err = bearing(position, forward, target);
    DriveCommand c;
    if (std::abs(err) > 20.0f) {
        // Turn in place: a full sideways stick stops the throttle by itself.
        c.steering = err > 0.0f ? 1.0f : -1.0f;
    } else {
        c.steering = std::clamp(err / 30.0f, -0.6f, 0.6f);
        c.throttle = 1.0f;
    }
    return c;
}
