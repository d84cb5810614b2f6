// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// The shipped level's cargo that must stay in its volume: knocked out of it, the mission is lost.
#include <gtest/gtest.h>

#include "ShippedLevel.h"
#include "framework/screens/ScreenLose.h"
#include "platform/core/Log.h"

namespace {

using Construction::ScreenLose;
using LoseCargoVolume = gw::test::ShippedLevel;

TEST_F(LoseCargoVolume, TheLiningRingsKnockedOffTheirPadLoseTheTunnelMission) {
    ASSERT_TRUE(load("Through the hill"));
    ASSERT_TRUE(toControlScreen());
    gw::SceneObject* rings = w->findObject("LiningRings");
    ASSERT_NE(rings, nullptr);
    ASSERT_TRUE(rings->compareTag("Cargo"));
    frames(60);
    ASSERT_FALSE(showing<ScreenLose>()) << "the rings rest on their pad";

    gw::LogCapture log;
    rings->node().setPosition(rings->node().position() + glm::vec3(12.0f, 0.0f, 0.0f));
    for (int i = 0; i < 30 && !showing<ScreenLose>(); ++i)
        frame();
    EXPECT_TRUE(showing<ScreenLose>());
    EXPECT_TRUE(log.contains(gw::LogLevel::Info, "loseCargo"));
    EXPECT_TRUE(log.contains(gw::LogLevel::Info, "LiningRings"));
}

}  // namespace
