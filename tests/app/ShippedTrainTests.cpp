// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// The shipped level's scenery train: switched on, it runs north along its own track, its cars
// together, and keeps off the track beside it where the welding machine works.
#include <string>

#include <gtest/gtest.h>

#include "ShippedLevel.h"
#include "app/autoplay/Autopilot.h"

namespace {

constexpr float trackX = 335.0f;     // m, the east track's middle
constexpr float trackBedTop = 0.1f;  // m
constexpr float carSpacing = 14.0f;  // m from one car's middle to the next
const char* const cars[] = {"Locomotive", "Carriage1", "Carriage2", "Carriage3"};

using ShippedTrain = gw::test::ShippedLevel;

TEST_F(ShippedTrain, RunsNorthOnItsTrackWithItsCarsTogether) {
    ASSERT_TRUE(loadLevel());
    gw::Node* train = w->findObject("World")->node().find("Railway/Train");
    ASSERT_NE(train, nullptr);
    ASSERT_FALSE(train->object().activeSelf()) << "waits for the mission that shows it";
    const float start = train->find("Locomotive")->position().z;
    train->object().setActive(true);
    // Through the briefing that pauses the level at its start.
    Autopilot pilot(w.world());
    for (int i = 0; i < 600 && (i < 10 || w->time().timeScale == 0.0f); ++i) {
        pilot.update();
        frame();
    }
    w.run(60.0f);
    float ahead = 0.0f;
    for (int i = 0; const char* car : cars) {
        const glm::vec3 at = train->find(car)->position();
        EXPECT_NEAR(at.x, trackX, 0.3f) << car << " keeps to its track";
        EXPECT_NEAR(at.y, trackBedTop, 0.05f) << car << " stays on it";
        if (i++ == 0)
            EXPECT_GT(at.z - start, 500.0f) << "about 10 m/s";
        else
            EXPECT_NEAR(ahead - at.z, carSpacing, 0.5f) << car << " keeps its place";
        ahead = at.z;
    }
}

}  // namespace
