// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "missions/LevelTest.h"

namespace {

using namespace Construction;
using missions_test::LevelTest;
using ::testing::ElementsAre;

// Tests how the mission runner handles scene data it cannot play: it logs an error naming the
// mission and task and shows the lose screen, or logs and plays on where the fault is minor.
// oneMission builds the JSON for a single mission, Mission0, whose child objects are its tasks.
// missionFields is a JSON object, firstTask is one component for the child "First", and otherTasks
// is pasted right after that child, so it must begin with a comma. The tests pass the result to
// start() and then read the log, the active screen and the journal.
std::string oneMission(const char* missionFields, const char* firstTask,
                       const char* otherTasks = "") {
    return std::string(
               R"([{"id": "m0", "name": "Mission0", "components": [{"type": "MultiMission", "fields": )") +
           missionFields + R"(}], "children": [{"name": "First", "components": [)" + firstTask +
           "]}" + otherTasks + "]}]";
}

using BadSceneData = LevelTest;

TEST_F(BadSceneData, StopsTheMissionOnTheLoseScreenWithAnErrorNamingMissionAndTask) {
    struct Case {
        const char* what;
        std::string missions;
        int currentMission;
        const char* error;
    };
    // The list holds one mission, so index 1 is the first past its end. The other cases use index
    // 0 and break one thing about the first task, which the message reports as task 0.
    const Case cases[] = {
        {"a mission index past the list",
         oneMission(R"({"startPosition": "start"})", R"({"type": "CountedTask"})"), 1,
         "No mission with index 1 in the mission list of MissionController (1 entries); "
         "no mission starts"},
        {"a negative mission index",
         oneMission(R"({"startPosition": "start"})", R"({"type": "CountedTask"})"), -1,
         "No mission with index -1 in the mission list of MissionController (1 entries); "
         "no mission starts"},
        {"no vehicle of the first task's kind",
         oneMission(R"({"startPosition": "start", "discription": ["Briefing"]})",
                    R"({"type": "CountedTask", "fields": {"car": "Dozer"}})"),
         0,
         "Mission \"MISSION 1\" (Missions/Mission0), task 0 \"First\" (CountedTask): no vehicle "
         "of kind Dozer is among the player's cars; the mission stops on the lose screen"},
        {"a first reach task without a start point",
         oneMission(R"({"startPosition": "start"})", R"({"type": "ReachTask"})"), 0,
         "Mission \"MISSION 1\" (Missions/Mission0), task 0 \"First\" (ReachTask): the reach "
         "task has no start point to place the vehicle at; the mission stops on the lose screen"},
        {"a mission without a start position", oneMission("{}", R"({"type": "CountedTask"})"), 0,
         "Mission \"MISSION 1\" (Missions/Mission0), task 0 \"First\" (CountedTask): the mission "
         "has no startPosition to place the vehicle at; the mission stops on the lose screen"},
        {"a first look-at task without shots",
         oneMission("{}", R"({"type": "ShotlessLookAtTask"})"), 0,
         "Mission \"MISSION 1\" (Missions/Mission0), task 0 \"First\" (ShotlessLookAtTask): the "
         "look-at task has no shots to show; the mission stops on the lose screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole table, so the journal and log are emptied per case.
        // Otherwise an error or entry from an earlier case could decide a later one.
        missions_test::journal().clear();
        log.clear();
        start(c.missions, c.currentMission);
        EXPECT_TRUE(log.contains(gw::LogLevel::Error, c.error));
        EXPECT_EQ(activeScreen(), "Lose");
        // The vehicle case carries a briefing text, so a briefing would be due there if the
        // mission had started.
        EXPECT_THAT(journalOf({"Init", "BriefingPanel", "VictoryPanel"}), ElementsAre())
            << "no task starts, no briefing opens";
        // One more second of play must not bring the stopped mission back or change the screen.
        w.run(1.0f);  // the game keeps running
        EXPECT_EQ(activeScreen(), "Lose");
    }
}

TEST_F(BadSceneData, ALookAtFirstTaskNeedsNoVehicle) {
    // The same missing Dozer and the same missing startPosition stop a CountedTask in the table
    // above. A look-at task places no vehicle, so neither matters here.
    start(oneMission("{}", R"({"type": "LookAtTask", "fields": {"car": "Dozer"}})"));
    // The runner's task errors open with this word, so a match on it would catch one of them.
    EXPECT_FALSE(log.contains(gw::LogLevel::Error, "Mission"));
    EXPECT_THAT(journalOf({"Init"}), ElementsAre("Init First"));
    // The task's amount is 1 by default, so one step completes it, and with no further task the
    // mission is won.
    progress("First");
    EXPECT_EQ(activeScreen(), "Victory");
}

TEST_F(BadSceneData, ALaterTaskWithBadDataStopsTheMissionForGood) {
    // The task without shots sits between two good ones, so the test can see both that First runs
    // normally and that Last is never reached.
    start(oneMission(R"({"startPosition": "start"})", R"({"type": "CountedTask"})",
                     R"(, {"name": "Show", "components": [{"type": "ShotlessLookAtTask"}]},
                        {"name": "Last", "components": [{"type": "CountedTask"}]})"));
    // Completing First starts Show, whose Init reports the bad data. The error therefore appears
    // now and not when the level loads.
    progress("First");
    EXPECT_TRUE(log.contains(gw::LogLevel::Error,
                             "Mission \"MISSION 1\" (Missions/Mission0), task 1 \"Show\" "
                             "(ShotlessLookAtTask): the look-at task has no shots to show"));
    EXPECT_EQ(activeScreen(), "Lose");
    // Tries both ways forward by hand, stepping the mission and progressing the stopped task.
    // Neither may start Last or open the victory panel.
    running()->Step();
    task("Show").Progress();
    EXPECT_EQ(activeScreen(), "Lose") << "a stopped mission neither steps on nor wins";
    EXPECT_THAT(journalOf({"Init Last", "VictoryPanel"}), ElementsAre());
}

TEST_F(BadSceneData, ATaskGoneFromTheListStopsTheMission) {
    start(oneMission(R"({"startPosition": "start"})", R"({"type": "CountedTask"})",
                     R"(, {"name": "Gone", "components": [{"type": "CountedTask"}]})"));
    // The object is destroyed after the mission has started, so the runner's list still has a
    // place for task 1. The gap is noticed only when First completes and the runner moves on to
    // it.
    w->destroyNow(task("Gone"));
    progress("First");
    EXPECT_TRUE(log.contains(gw::LogLevel::Error,
                             "Mission \"MISSION 1\" (Missions/Mission0): task 1 of the list is "
                             "missing; the mission stops on the lose screen"));
    EXPECT_EQ(activeScreen(), "Lose");
}

TEST_F(BadSceneData, ContentErrorsThatDoNotStopTheMissionAreLogged) {
    // The stage entry points at the "start" object, which is no staged construction. Only that
    // stage is dropped; the task and its start position are good, so the drive screen comes up.
    start(oneMission(R"({"startPosition": "start",
                         "StagesPoints": [{"buildingStages": "start", "stageId": 1}]})",
                     R"({"type": "CountedTask"})"));
    EXPECT_TRUE(log.contains(gw::LogLevel::Error,
                             "Mission \"MISSION 1\" (Missions/Mission0): a building stage names "
                             "no staged construction; stage 1 is not set"));
    EXPECT_EQ(activeScreen(), "LorryDrive") << "the mission runs on";
}

}  // namespace
