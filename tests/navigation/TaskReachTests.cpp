// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <climits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "navigation/ReachLevel.h"

namespace {

using reach_test::ReachLevel;
using ::testing::ElementsAre;

// Angles are compared within this tolerance, while positions are expected to match exactly.
constexpr float kAngle = 1e-3f;  // degrees

TEST(TaskReach, StartingShowsOnlyTheRouteAndPutsMarkerArrowAndVehicleInPlace) {
    ReachLevel level;
    const Construction::TaskReach& out = level.reach("Out");

    EXPECT_THAT(ReachLevel::names(out.wayPoints),
                ElementsAre("A", "ab1", "ab2", "B", "bc1", "bc2", "C"));
    // Each id equals the point's index in the route, key points included. NextCheckPoint() takes
    // such an id, so the numbering has to run without gaps from 0.
    EXPECT_THAT(ReachLevel::ids(out.wayPoints), ElementsAre(0, 1, 2, 3, 4, 5, 6));
    EXPECT_THAT(level.shownPoints(), ElementsAre("A", "B", "C", "ab1", "ab2", "bc1", "bc2"))
        << "D, on no route, is switched off";
    EXPECT_EQ(out.repeatAmount, 1);
    EXPECT_EQ(out.currentId, 0);

    gw::SceneObject& marker = level.object("Finish");
    EXPECT_TRUE(marker.activeSelf());
    EXPECT_EQ(marker.node().position(), glm::vec3(60, 0, 60)) << "on the goal C";
    EXPECT_NEAR(marker.node().localEulerAngles().y, 45.0f, kAngle) << "turned like C";

    EXPECT_TRUE(level.object("Arrow").activeSelf());
    EXPECT_EQ(level.arrowTarget(), "A") << "check point 0, the start key point";

    // Placed on A with A's rotation (pitch 4, yaw 180, roll 2), then turned to face ab1 at
    // (10, 0, 20) without losing its tilt.
    const gw::Node& lorry = level.lorry().node();
    // The start point itself gives no direction to face once the vehicle stands on it, so the
    // heading is taken from the second point of the route.
    EXPECT_EQ(lorry.position(), glm::vec3(0, 0, 0));
    const glm::vec3 euler = lorry.localEulerAngles();
    EXPECT_NEAR(euler.x, 4.0f, kAngle);
    // Yaw is measured from +z towards +x, hence x comes first in atan2: 10 across and 20 ahead
    // give about 26.6 degrees.
    EXPECT_NEAR(euler.y, glm::degrees(std::atan2(10.0f, 20.0f)), kAngle);
    EXPECT_NEAR(euler.z, 2.0f, kAngle);
}

TEST(TaskReach, ALaterReachTaskTurnsTheVehicleWhereItStandsTowardsTheSecondPoint) {
    ReachLevel level(1);  // Warmup at the garage (30, 0, 0), then Run from C to A
    gw::Node& lorry = level.lorry().node();
    // Set before Warmup completes, because completing it starts Run, which turns the vehicle at
    // once. Pitch 3 and roll 358 have to survive that turn; yaw 90 has to be replaced.
    lorry.setLocalEulerAngles({3.0f, 90.0f, 358.0f});
    level.object("Warmup").getComponent<Construction::Task>()->Progress();

    const Construction::TaskReach& run = level.reach("Run");
    EXPECT_EQ(level.mission().currentTask.get(), &run);
    EXPECT_THAT(ReachLevel::names(run.wayPoints),
                ElementsAre("C", "bc2", "bc1", "B", "ab2", "ab1", "A"));
    EXPECT_EQ(lorry.position(), glm::vec3(30, 0, 0)) << "not moved to the start key point";
    const glm::vec3 euler = lorry.localEulerAngles();
    EXPECT_NEAR(euler.x, 3.0f, kAngle);
    // From (30, 0, 0) the way to bc2 is 10 across and 60 ahead, about 9.5 degrees. Facing the
    // first point C at (60, 0, 60) would give about 26.6, so the check tells the two apart.
    EXPECT_NEAR(euler.y, glm::degrees(std::atan2(40.0f - 30.0f, 60.0f)), kAngle)
        << "facing bc2 at (40, 0, 60)";
    EXPECT_NEAR(euler.z, 358.0f, kAngle);
    // The arrow still starts at check point 0, although the vehicle already faces check point 1.
    EXPECT_EQ(level.arrowTarget(), "C");
}

// The route is A, ab1, ab2, B, bc1, bc2, C with ids 0 to 6. Entering id n aims the arrow at n + 1,
// provided that both lie on the route; otherwise nothing changes.
TEST(TaskReach, TheArrowFollowsThePointAfterTheOneEntered) {
    struct Case {
        const char* what;
        std::vector<std::int32_t> entered;
        const char* target;
        int currentId;
    };
    // The next target depends on the last valid id alone, not on progress so far: entering 5 aims
    // at 6, and entering 2 after that goes back to 3, which is B. With INT_MAX, adding 1 before
    // the range check would overflow, so the id has to be rejected first.
    const Case cases[] = {
        // what                                     entered ids      target  currentId
        {"check point 0 moves it to 1", {0}, "ab1", 1},
        {"in order, one point at a time", {0, 1, 2}, "B", 3},
        {"skipping straight to 4", {4}, "bc2", 5},
        {"backwards, whatever it showed before", {5, 2}, "B", 3},
        {"the last point leaves it where it was", {0, 6}, "ab1", 1},
        {"an id past the route is ignored", {1, 7}, "ab2", 2},
        {"a negative id is ignored", {1, -5}, "ab2", 2},
        {"the largest id does not wrap round", {1, INT_MAX}, "ab2", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new level for each case, so that currentId starts from 0 and no earlier entry affects
        // the result.
        ReachLevel level;
        Construction::TaskReach& out = level.reach("Out");
        for (std::int32_t id : c.entered)
            out.NextCheckPoint(id);
        // Both are checked because they must agree: the arrow points at the route's entry with
        // index currentId.
        EXPECT_EQ(level.arrowTarget(), c.target);
        EXPECT_EQ(out.currentId, c.currentId);
    }
}

// The arrow is optional, unlike the path finder and the finish marker: its absence is logged as a
// warning and the mission carries on.
TEST(TaskReach, WithoutAnArrowTheRouteIsShownAndTheTaskStillCompletes) {
    ReachLevel level(0, [](nlohmann::json& scene) {
        // The arrow is removed in two places, from the controller list and from its own object, so
        // it can be found neither through the registry nor as a component in the scene.
        ReachLevel::fieldsOf(scene, "Main")["controllers"] =
            nlohmann::json::array({"data", "gui", "missionController", "player", "navigation"});
        ReachLevel::objectJson(scene, "Arrow")["components"] = nlohmann::json::array();
    });
    Construction::TaskReach& out = level.reach("Out");
    EXPECT_TRUE(level.log.contains(gw::LogLevel::Warning, "no NavigationArrow is registered"));
    EXPECT_EQ(out.wayPoints.size(), 7u);
    // The task's own counter advances even though there is no arrow to move.
    out.NextCheckPoint(0);
    EXPECT_EQ(out.currentId, 1);
    out.Progress();
    // Completing Out makes Back the current task, so the missing arrow does not hold up the
    // mission either.
    EXPECT_EQ(level.mission().currentTask.get(), &level.reach("Back"));
}

// Scene data the task cannot run with: an error naming the mission and the task, the lose
// screen, and a game that goes on running.
TEST(TaskReach, BadSceneDataStopsTheMissionWithAClearError) {
    struct Case {
        const char* what;
        int mission;
        ReachLevel::Edit edit;
        const char* task;     // as the error names it
        const char* problem;  // part of the error
    };
    // Each case breaks one thing in an otherwise working scene, so the expected message can come
    // from that edit alone. Missing references, an unreachable goal and a missing controller all
    // have to end in the same stopped state.
    const Case cases[] = {
        {"no route to a key point on no path", 0,
         [](nlohmann::json& s) { ReachLevel::fieldsOf(s, "Out")["pointFinish"] = "kD"; },
         "task 0 \"Out\" (TaskReach)",
         "no route from key point \"A\" to key point \"D\" in the navigation graph"},
        {"a route from a key point to itself", 0,
         [](nlohmann::json& s) { ReachLevel::fieldsOf(s, "Out")["pointFinish"] = "kA"; },
         "task 0 \"Out\" (TaskReach)", "no route from key point \"A\" to key point \"A\""},
        {"no goal", 0,
         [](nlohmann::json& s) { ReachLevel::fieldsOf(s, "Out")["pointFinish"] = nullptr; },
         "task 0 \"Out\" (TaskReach)", "the reach task has no pointFinish"},
        {"no start on a later task", 1,
         [](nlohmann::json& s) { ReachLevel::fieldsOf(s, "Run")["pointStart"] = nullptr; },
         "task 1 \"Run\" (TaskReach)", "the reach task has no pointStart"},
        {"no finish marker", 0,
         [](nlohmann::json& s) { ReachLevel::fieldsOf(s, "Out")["finishPrefub"] = nullptr; },
         "task 0 \"Out\" (TaskReach)", "the reach task has no finish marker (finishPrefub)"},
        {"a marker without a finish zone", 0,
         [](nlohmann::json& s) {
             // The marker object and the reference to it stay valid; only its components go. This
             // reaches the check on what the marker carries, past the one for a missing marker.
             ReachLevel::objectJson(s, "Finish")["components"] = nlohmann::json::array();
         },
         "task 0 \"Out\" (TaskReach)", "the finish marker carries no FinishZone"},
        {"no path finder registered", 0,
         [](nlohmann::json& s) {
             // The list keeps "arrow" and leaves out "navigation", the reverse of the test without
             // an arrow.
             ReachLevel::fieldsOf(s, "Main")["controllers"] =
                 nlohmann::json::array({"data", "gui", "missionController", "player", "arrow"});
         },
         "task 0 \"Out\" (TaskReach)", "no NavigationController is registered"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReachLevel level(c.mission, c.edit);
        // In mission 1 the broken task comes second, after Warmup. Its data is examined when it
        // starts, so Warmup has to be completed first.
        if (c.mission == 1)
            level.object("Warmup").getComponent<Construction::Task>()->Progress();
        const std::string mission = c.mission == 0 ? "Mission \"DELIVERY\" (Missions/Delivery)"
                                                   : "Mission \"ERRAND\" (Missions/Errand)";
        // Level, prefix and problem must all be found in one log line. For mission 0 that line
        // begins: Mission "DELIVERY" (Missions/Delivery), task 0 "Out" (TaskReach): and the
        // problem follows.
        EXPECT_TRUE(std::any_of(level.log.lines().begin(), level.log.lines().end(),
                                [&](const gw::LogLine& l) {
                                    return l.level == gw::LogLevel::Error &&
                                           l.text.starts_with(mission + ", " + c.task + ": ") &&
                                           l.text.find(c.problem) != std::string::npos;
                                }))
            << ::testing::PrintToString(level.log.texts());
        EXPECT_TRUE(level.mission().stoppedOnBadData());
        EXPECT_EQ(level.activeScreen(), "Lose");
        EXPECT_FALSE(level.object("Finish").activeSelf()) << "no marker without a route";
        EXPECT_FALSE(level.object("Arrow").activeSelf());
        // Half a second of further frames after the stop. No expectation follows, as the point is
        // that updates still run through with the mission halted.
        level.w.run(0.5f);
    }
}

}  // namespace
