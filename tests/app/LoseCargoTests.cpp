// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// The shipped level's cargo that must stay in its volume: knocked out of it, the mission is lost.
#include <gtest/gtest.h>

#include "ShippedLevel.h"
#include "framework/screens/ScreenLose.h"
#include "platform/core/Log.h"

namespace {

using Construction::ScreenLose;

TEST(LoseCargoVolume, TheLiningRingsKnockedOffTheirPadLoseTheTunnelMission) {
    app_test::ShippedLevel level;
    ASSERT_TRUE(level.load("Mission17"));
    ASSERT_TRUE(level.toControlScreen());
    gw::SceneObject* rings = level.w->findObject("LiningRings");
    ASSERT_NE(rings, nullptr);
    ASSERT_TRUE(rings->compareTag("Cargo"));
    for (int i = 0; i < 60; ++i)
        level.frame();
    ASSERT_FALSE(level.showing<ScreenLose>()) << "the rings rest on their pad";

    gw::LogCapture log;
    rings->node().setPosition(rings->node().position() + glm::vec3(12.0f, 0.0f, 0.0f));
    for (int i = 0; i < 30 && !level.showing<ScreenLose>(); ++i)
        level.frame();
    EXPECT_TRUE(level.showing<ScreenLose>());
    EXPECT_TRUE(log.contains(gw::LogLevel::Info, "loseCargo"));
    EXPECT_TRUE(log.contains(gw::LogLevel::Info, "LiningRings"));
}

}  // namespace
