// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "app/autoplay/DigAndLoad.h"

#include <algorithm>
#include <cmath>

#include "app/autoplay/DriveToPoint.h"

namespace {
constexpr float aimedDegrees = 2.0f;  // close enough to slew no more
constexpr float clearance = 1.0f;     // m above the bed's walls before swinging over them
constexpr float curlSeconds = 1.2f;   // to curl the bucket shut after digging or dumping
constexpr float dumpPatience = 3.0f;  // s of tipping before the door is opened instead

}  // namespace

float slewTowards(const ExcavatorView& v, glm::vec3 target, bool& aimed) {
    const float bearing = DriveToPoint::bearing(v.tower, v.towerForward, target);
    aimed = std::abs(bearing) < aimedDegrees;
    if (aimed)
        return 0.0f;
    const float speed = std::clamp(std::abs(bearing) / 30.0f, 0.25f, 1.0f);
    return bearing > 0.0f ? speed : -speed;
}

void DigAndLoad::enter(Phase phase) {
    phase_ = phase;
    inPhase_ = 0.0f;
}

ExcavatorCommand DigAndLoad::update(const ExcavatorView& v, float seconds) {
    inPhase_ += seconds;
    ExcavatorCommand c;
    bool aimed = false;
    switch (phase_) {
        case Phase::Aim:
            c.slew = slewTowards(v, v.digPoint, aimed);
            c.bucket = -1.0f;
            if (aimed)
                enter(Phase::Dig);
            break;
        case Phase::Dig:
            // Down into the soil; a bucket that touches it takes its load at once.
            c.boom = -1.0f;
            c.stick = inPhase_ > 6.0f ? 1.0f : 0.0f;  // reach down past a dug hollow
            if (v.loaded)
                enter(Phase::Lift);
            break;
        case Phase::Lift:
            c.boom = 1.0f;
            c.bucket = inPhase_ < curlSeconds ? -1.0f : 0.0f;
            if (v.bucket.y > v.bedTop + clearance || inPhase_ > 6.0f)
                enter(Phase::Swing);
            break;
        case Phase::Swing:
            c.boom = 1.0f;
            c.slew = slewTowards(v, v.bedPoint, aimed);
            if (aimed)
                enter(Phase::Dump);
            break;
        case Phase::Dump:
            c.bucket = 1.0f;
            if (!v.loaded) {
                c.tapDoor = v.doorOpen;
                enter(Phase::Return);
            } else if (inPhase_ > dumpPatience && !v.doorOpen) {
                c.tapDoor = true;
                inPhase_ = 0.0f;
            }
            break;
        case Phase::Return:
            c.bucket = inPhase_ < curlSeconds ? -1.0f : 0.0f;
            c.slew = slewTowards(v, v.digPoint, aimed);
            if (aimed && inPhase_ >= curlSeconds)
                enter(Phase::Dig);
            break;
    }
    return c;
}
