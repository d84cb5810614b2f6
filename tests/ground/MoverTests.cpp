// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "ground/Mover.h"

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "support/TestWorld.h"

namespace {

// Steady motion and shaking are tested one after the other, each with the other set to zero, so
// that neither can hide an error in the other.
TEST(MoverTest, MovesSteadilyWithAJitterOfAtMostItsMagnitude) {
    gw::test::TestWorld w;
    gw::SceneObject& cloud = w.spawn("Cloud");
    auto& mover = cloud.addComponent<Mover>();
    mover.direction = {1.0f, 0.0f, 0.0f};
    mover.speed = 2.0f;
    mover.shakeMagnitude = 0.0f;
    w.run(1.0f);
    EXPECT_NEAR(cloud.node().position().x, 2.0f, 1e-3f) << "2 m/s for a second";

    mover.speed = 0.0f;
    mover.shakeMagnitude = 3.0f;
    const glm::vec3 before = cloud.node().position();
    float furthest = 0.0f;
    // The limit applies to one frame's step, so each position is compared with the one before it;
    // random steps may add up to more over 60 frames. The 1e-5 allows for rounding.
    for (int i = 0; i < 60; ++i) {
        const glm::vec3 last = cloud.node().position();
        w.frame();
        furthest = std::max(furthest, glm::distance(cloud.node().position(), last));
    }
    EXPECT_GT(glm::distance(cloud.node().position(), before), 0.0f) << "it shakes";
    EXPECT_LE(furthest, 3.0f * gw::test::TestWorld::frameSeconds + 1e-5f)
        << "within the unit ball times the magnitude, per second";
}

}  // namespace
