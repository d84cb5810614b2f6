// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/registry/MainController.h"
#include "navigation/ReachLevel.h"

namespace {

using reach_test::ReachLevel;
using ::testing::ElementsAre;

// What entering a check point does, by who enters and what runs.
TEST(WayPointEntered, OnlyThePlayerDuringAReachTaskMovesTheArrowOn) {
    // Mission 0 begins with a reach task and mission 1 with a plain one, so the mission number
    // decides what is running when the point is entered.
    struct Case {
        const char* what;
        int mission;
        const char* visitorTag;
        bool registryHasMissions;
        bool reacts;
    };
    const Case cases[] = {
        // what                                    mission  tag         missions  reacts
        {"the player during a reach task", 0, "Player", true, true},
        {"another collider", 0, "Untagged", true, false},
        {"a tag differing only in case", 0, "player", true, false},
        {"the player during a plain task", 1, "Player", true, false},
        {"no mission controller registered", 0, "Player", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReachLevel level(c.mission);
        // Taken before the entry, since the cases do not all have to start with the arrow on the
        // same point.
        const std::string before = level.arrowTarget();
        if (!c.registryHasMissions) {
            auto* registry = Construction::MainController::instance();
            // Only the registry entry goes, and only after the level has started. The controller's
            // object stays in the scene, so the way point must be looking it up through the
            // registry.
            std::erase_if(registry->controllers, [](const gw::Ref<Construction::Controller>& r) {
                return r->object().name() == "MissionController";
            });
        }
        // A new object stands in for the vehicle, which leaves the tag as the only thing that can
        // mark it as the player. The match is exact, so "player" does not count.
        gw::SceneObject& visitor = level.w.spawn("Visitor");
        visitor.setTag(c.visitorTag);
        WayPoint& ab1 = level.point("ab1");

        ab1.Entered(visitor);

        EXPECT_EQ(ab1.object().activeSelf(), !c.reacts) << "a point that reacts hides itself";
        EXPECT_EQ(level.arrowTarget(), c.reacts ? "ab2" : before);
    }
}

// B has id 3, so entering it first jumps over ids 0 to 2 and aims the arrow at id 4, bc1. Only the
// point entered is switched off.
TEST(WayPointEntered, SkippedPointsStayShownAndTheLastLeavesTheArrowAlone) {
    ReachLevel level;
    level.point("B").Entered(level.lorry());
    EXPECT_EQ(level.arrowTarget(), "bc1");
    EXPECT_THAT(level.shownPoints(), ElementsAre("A", "C", "ab1", "ab2", "bc1", "bc2"))
        << "A, ab1 and ab2 were skipped and stay on";

    level.point("C").Entered(level.lorry());
    EXPECT_EQ(level.arrowTarget(), "bc1") << "the last point has no point after it";
    EXPECT_FALSE(level.point("C").object().activeSelf());
    EXPECT_EQ(level.mission().currentTask.get(), &level.reach("Out"))
        << "only the finish zone completes the task";
}

}  // namespace
