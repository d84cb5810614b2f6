// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "ground/FrontalLoaderScoop.h"

#include "platform/core/Math.h"
#include "platform/core/Node.h"

namespace Construction {

float FrontalLoaderScoop::tilt() const {
    // For a level bucket right x world-up is its forward axis, a quarter turn from its up.
    const glm::vec3 level = glm::cross(node().right(), gw::axes::up);
    return gw::angleBetween(node().up(), level) - 90.0f;
}

bool FrontalLoaderScoop::CheckForReceiveContent() {
    return tilt() > ANGLE_FOR_RECEIVE;
}

bool FrontalLoaderScoop::CheckForGiveContent() {
    return tilt() < ANGLE_FOR_GIVE;
}

}  // namespace Construction
