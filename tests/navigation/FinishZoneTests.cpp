// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "navigation/FinishZone.h"
#include "navigation/ReachLevel.h"

namespace {

using reach_test::ReachLevel;

// The component is looked up anew on each call and dereferenced unchecked, so the level must have
// an object named Finish with a FinishZone.
FinishZone& zoneOf(ReachLevel& level) {
    return *level.object("Finish").getComponent<FinishZone>();
}

// Two conditions are covered: the visitor's tag must equal the zone's own tag, and the current
// task must be a reach task. The Truck cases show that Player is not built in as the tag.
TEST(FinishZoneEntered, CompletesTheCurrentReachTaskForItsTagOnly) {
    struct Case {
        const char* what;
        int mission;
        const char* zoneTag;
        const char* visitorTag;
        bool completes;
    };
    const Case cases[] = {
        // what                                    mission  zone tag   visitor    completes
        {"the player's vehicle", 0, "Player", "Player", true},
        {"another collider", 0, "Player", "Untagged", false},
        {"the zone's own authored tag", 0, "Truck", "Truck", true},
        {"the player where another tag is asked", 0, "Truck", "Player", false},
        {"during a task of another kind", 1, "Player", "Player", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tag is changed in the level's JSON before it is loaded, so the zone is created with
        // it just as it would be from an authored level.
        ReachLevel level(c.mission, [&](nlohmann::json& s) {
            ReachLevel::fieldsOf(s, "Finish")["tag"] = c.zoneTag;
        });
        // This pointer is only compared with the later current task, never dereferenced.
        Construction::Task* before = level.mission().currentTask.get();
        // Switched on by hand so that the check for a zone that stays armed has a meaning even in
        // mission 1, whose current task is not a reach task.
        level.object("Finish").setActive(true);
        gw::SceneObject& visitor = level.w.spawn("Visitor");
        visitor.setTag(c.visitorTag);

        zoneOf(level).Entered(visitor);

        EXPECT_EQ(level.mission().currentTask.get() != before, c.completes);
        EXPECT_EQ(level.loggedExactly("Progress"), c.completes);
        if (!c.completes) {
            EXPECT_TRUE(level.object("Finish").activeSelf()) << "stays armed";
        }
    }
}

// Both reach tasks of the mission share one marker: finishing the first must leave it on the
// second task's goal, not switch it off after the second task has put it there.
TEST(FinishZoneEntered, ASharedMarkerMovesOnToTheNextReachTasksGoal) {
    // The first entry must finish its task and make Back current in one call, with the marker
    // already moved to Back's goal at (0, 0, 0). Switching the marker off after that move would
    // leave the second task without a zone to enter.
    ReachLevel level;
    zoneOf(level).Entered(level.lorry());

    EXPECT_EQ(level.mission().currentTask.get(), &level.reach("Back"));
    gw::SceneObject& marker = level.object("Finish");
    EXPECT_TRUE(marker.activeSelf());
    EXPECT_EQ(marker.node().position(), glm::vec3(0, 0, 0)) << "on A, the goal of Back";

    // No reach task follows Back, so this time the marker and the arrow must stay off and the
    // arrow must let go of its target.
    zoneOf(level).Entered(level.lorry());
    EXPECT_EQ(level.activeScreen(), "Victory");
    EXPECT_FALSE(marker.activeSelf());
    EXPECT_FALSE(level.object("Arrow").activeSelf());
    EXPECT_FALSE(level.arrow().targetPos.exists());
}

// The report comes while the level is being built: no one enters the zone and the test runs no
// frame of its own.
TEST(FinishZone, AnEmptyTagIsReportedWhenTheZoneIsCreated) {
    ReachLevel level(0, [](nlohmann::json& s) { ReachLevel::fieldsOf(s, "Finish")["tag"] = ""; });
    EXPECT_TRUE(level.log.contains(gw::LogLevel::Error, "Finish zone \"Finish\" has an empty tag"));
}

}  // namespace
