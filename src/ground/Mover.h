// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

// Moves its object steadily along a direction, with a jitter.
class Mover : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<Mover>& t);

    glm::vec3 direction{0.0f};
    float speed = 0.0f;           // m/s along direction (per unit of its length)
    float shakeMagnitude = 0.0f;  // m/s of the jitter at most

protected:
    void onFrame() override;
};
