// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "cameras/TargetLook.h"

#include <gtest/gtest.h>

#include "cameras/CameraLevel.h"
#include "platform/core/Math.h"

namespace {

using gw::test::TestWorld;

// Checks that a component turns its object's forward axis onto its target, and that without a
// target it logs one message and leaves the rotation as it was.
TEST(TargetLook, TurnsTowardsItsTargetEveryFrame) {
    cameras_test::registerAll();
    TestWorld w;
    gw::SceneObject& target = w.spawn("Target");
    gw::SceneObject& looker = w.spawn("Looker");
    looker.node().setPosition({0, 0, 0});
    looker.addComponent<TargetLook>().target = &target;
    // With the looker at the origin, the target's position is also the expected direction. One
    // frame has to be enough for each turn.
    for (const glm::vec3 at : {glm::vec3(0, 0, 5), glm::vec3(3, 4, 0), glm::vec3(-1, -1, -1)}) {
        target.node().setPosition(at);
        w.frame();
        EXPECT_LT(gw::angleBetween(looker.node().forward(), at), 0.05f);
    }
}

TEST(TargetLook, WithoutTargetItSaysSoOnce) {
    cameras_test::registerAll();
    TestWorld w;
    gw::LogCapture log;
    gw::SceneObject& looker = w.spawn("Looker");
    looker.addComponent<TargetLook>();
    w.frames(3);
    // Comparing the whole log shows that three frames gave one message, not three.
    EXPECT_EQ(log.texts(), std::vector<std::string>{
                               "TargetLook on Looker: no target to look at; set its target"});
    EXPECT_LT(gw::angleBetween(looker.node().forward(), gw::axes::forward), 1e-4f);
}

}  // namespace
