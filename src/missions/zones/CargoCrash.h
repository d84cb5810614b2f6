// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"

// Notes how hard its object was last hit, and logs a crash past the threshold.
class CargoCrash : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<CargoCrash>& t);

    float collisionForce = 0.0f;  // m/s, relative speed of the latest collision
    float crashForce = 0.0f;      // m/s, authored threshold

    void onCollisionEnter(const gw::Collision& collision) override;
};
