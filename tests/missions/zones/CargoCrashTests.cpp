// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/zones/CargoCrash.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "support/TestWorld.h"

namespace {

// The handler is called directly with a hand-made collision, so the speed of each hit is exact and
// no physics step is involved.
TEST(CargoCrashTest, EveryHitIsNotedAndOnlyOnePastTheThresholdLogsTheCrash) {
    gw::test::TestWorld w;
    gw::SceneObject& cargo = w.spawn("Panel");
    auto& crash = cargo.addComponent<CargoCrash>();
    crash.crashForce = 3.0f;
    gw::SceneObject& wall = w.spawn("Wall");
    gw::Collision hit;
    hit.collider = &wall.addComponent<gw::BoxCollider>();

    struct Case {
        glm::vec3 relativeVelocity;  // m/s
        bool crashes;
    };
    // The length of the velocity is compared, not its parts, and it must be greater than 3. In the
    // last case no part exceeds 2.5, yet the length is the square root of 4 + 6.25, about 3.2, so
    // it crashes.
    const Case cases[] = {{{0.0f, -2.0f, 0.0f}, false},
                          {{0.0f, 0.0f, 3.0f}, false},  // exactly the threshold
                          {{2.0f, 0.0f, -2.5f}, true}};
    for (const Case& c : cases) {
        // A new capture for each case keeps the line count free of lines from earlier hits.
        gw::LogCapture log;
        hit.relativeVelocity = c.relativeVelocity;
        crash.onCollisionEnter(hit);
        // The speed is stored even when it stays under the threshold.
        EXPECT_FLOAT_EQ(crash.collisionForce, glm::length(c.relativeVelocity));
        EXPECT_EQ(log.contains(gw::LogLevel::Info, "crash&lose"), c.crashes)
            << c.relativeVelocity.x << ", " << c.relativeVelocity.y << ", " << c.relativeVelocity.z;
        EXPECT_EQ(log.lines().size(), c.crashes ? 1u : 0u) << "it logs, and shows nothing";
    }
}

}  // namespace
