// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "app/autoplay/LoadFromTheFace.h"

#include <algorithm>
#include <cmath>

#include "app/autoplay/DriveToPoint.h"

namespace {
constexpr float reachSlack = 0.3f;   // m the bucket may hang short of the bed's middle
constexpr float curlSeconds = 1.5f;  // to curl the bucket from tipped back to holding
constexpr float digPatience = 8.0f;  // s of pushing out before the stick is drawn in again

float flatDistance(glm::vec3 a, glm::vec3 b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

}  // namespace

void LoadFromTheFace::enter(Phase phase) {
    phase_ = phase;
    inPhase_ = 0.0f;
}

ExcavatorCommand LoadFromTheFace::update(const ExcavatorView& v, float seconds) {
    inPhase_ += seconds;
    ExcavatorCommand c;
    bool aimed = false;
    // The stick slides along the slant: drawn in, the bucket rises and comes nearer.
    const float reach = flatDistance(v.tower, v.bucket);
    const float bedReach = flatDistance(v.tower, v.bedPoint);
    switch (phase_) {
        case Phase::Aim:
            c.slew = slewTowards(v, v.digPoint, aimed);
            c.bucket = -1.0f;
            if (aimed && inPhase_ >= curlSeconds)
                enter(Phase::Dig);
            break;
        case Phase::Dig:
            // Out and down into the heap; a bucket that meets it takes its load at once.
            c.stick = 1.0f;
            c.bucket = -1.0f;
            if (v.loaded)
                enter(Phase::Lift);
            else if (inPhase_ > digPatience)
                enter(Phase::Lift);
            break;
        case Phase::Lift:
            c.stick = -1.0f;
            c.bucket = -1.0f;
            if (reach < bedReach + reachSlack)
                enter(v.loaded ? Phase::Swing : Phase::Dig);
            break;
        case Phase::Swing:
            c.slew = slewTowards(v, v.bedPoint, aimed);
            if (aimed)
                enter(Phase::Dump);
            break;
        case Phase::Dump:
            c.bucket = 1.0f;
            if (!v.loaded)
                enter(Phase::Return);
            break;
        case Phase::Return:
            c.bucket = -1.0f;
            c.slew = slewTowards(v, v.digPoint, aimed);
            if (aimed && inPhase_ >= curlSeconds)
                enter(Phase::Dig);
            break;
    }
    return c;
}
