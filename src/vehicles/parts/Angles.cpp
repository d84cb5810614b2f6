// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/parts/Angles.h"

#include <cmath>

// Brings angle differences and Euler readings into a signed range around zero.
float deltaAngle(float from, float to) {
    // fmod keeps the sign of the difference: from 350 to 10 it gives -340, which the correction
    // below turns into 20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f)
        d -= 360.0f;
    else if (d < -180.0f)
        d += 360.0f;
    return d;
}

float signedAngle(float degrees) {
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}
