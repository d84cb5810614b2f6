// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "missions/LevelTest.h"

namespace {

using namespace Construction;
using missions_test::LevelTest;
using ::testing::ElementsAre;

// Three one-step tasks; A carries a preparation on itself and one on an active child, and an
// inactive child whose preparation is not gathered.
constexpr const char* threeTasks = R"([{"id": "m0", "name": "Mission0",
    "components": [{"type": "MultiMission", "fields": {"startPosition": "start"}}],
    "children": [
        {"name": "A", "components": [{"type": "CountedTask"}, {"type": "Preparation"}],
         "children": [{"name": "ALight", "components": [{"type": "Preparation"}]},
                      {"name": "AOff", "active": false, "components": [{"type": "Preparation"}]}]},
        {"name": "B", "components": [{"type": "CountedTask"}]},
        {"name": "C", "components": [{"type": "CountedTask"}]}]}])";

using Runner = LevelTest;

// Follows a whole mission through its journal. The start and the step from A to B are each checked
// on their own, and the last two tasks are checked together with the victory.
TEST_F(Runner, TasksRunOneAfterTheOtherWithTheirPreparationsAroundThem) {
    start(threeTasks);
    // The same filter serves all three checks, so an entry of these kinds that comes too early,
    // too late or twice breaks the exact list. A gathered preparation on AOff would show up as an
    // extra Prepare entry.
    const std::initializer_list<std::string_view> order = {
        "Init", "Finish", "Prepare", "Unprepare", "OffArrow", "Interstitial", "VictoryPanel on"};
    EXPECT_THAT(journalOf(order),
                ElementsAre("Interstitial", "Prepare A", "Prepare ALight", "Init A"))
        << "mission start, then task 0: preparations first, no arrow switch before task 0";
    // The id runs one ahead of the task's index, because it counts the tasks started so far: 1
    // while A (index 0) runs, 2 for B and 3 for C.
    EXPECT_EQ(running()->currentTaskId, 1);
    EXPECT_EQ(running()->currentTask.get(), &task("A"));

    // Drops the entries of the mission start, so that the next list holds only what finishing A
    // causes.
    missions_test::journal().clear();
    progress("A");
    // The ending task is closed completely before the next one starts. A finishes, its
    // preparations are undone in the order they were made, the arrow goes off, and only then does
    // B get its Init. B has no preparations, so no Prepare entry comes before it.
    EXPECT_THAT(journalOf(order),
                ElementsAre("Finish A", "Unprepare A", "Unprepare ALight", "OffArrow", "Init B"));
    EXPECT_EQ(running()->currentTaskId, 2);

    // Not cleared again between B and C, so the list below covers an ordinary step and the winning
    // step in one sequence.
    missions_test::journal().clear();
    progress("B");
    progress("C");
    EXPECT_THAT(journalOf(order), ElementsAre("Finish B", "OffArrow", "Init C", "Finish C",
                                              "OffArrow", "VictoryPanel on", "Interstitial"))
        << "the victory turns the arrow off, shows its screen, then asks for an advertisement";
    // The victory is itself a step past the last task: the id is 3 while C runs and becomes 4 when
    // C ends.
    EXPECT_EQ(running()->currentTaskId, 4) << "one more than the number of tasks";
    EXPECT_EQ(running()->currentTask.get(), &task("C")) << "the last task stays current";
    EXPECT_EQ(activeScreen(), "Victory");
    EXPECT_EQ(w->time().timeScale, 0.0f) << "the victory screen pauses";
}

// No progress call is needed here: starting the mission takes the first step, which finds no task
// and wins at once.
TEST_F(Runner, AMissionWithoutTasksWinsOnItsFirstStep) {
    start(R"([{"id": "m0", "name": "Empty", "components": [{"type": "MultiMission"}]}])");
    // The first Interstitial belongs to the mission start and the second to the victory, so both
    // appear even though nothing was played.
    EXPECT_THAT(journalOf({"Interstitial", "VictoryPanel on"}),
                ElementsAre("Interstitial", "VictoryPanel on", "Interstitial"));
    // The same rule as for a full mission, one more than the number of tasks: 0 + 1 = 1. No task
    // was ever started, so the current task stays empty.
    EXPECT_EQ(running()->currentTaskId, 1);
    EXPECT_FALSE(running()->currentTask.exists());
}

// A mission that ends on a CountedTask records one OffArrow at the victory. Ending on a ReachTask
// records two, and both must come before the panel is shown.
TEST_F(Runner, EndingOnAReachTaskSwitchesTheArrowOffBeforeTheVictoryScreen) {
    start(R"([{"id": "m0", "name": "Mission0", "components": [{"type": "MultiMission"}],
        "children": [{"name": "Reach", "components": [{"type": "ReachTask", "fields": {"pointStart": "start"}}]}]}])");
    missions_test::journal().clear();
    progress("Reach");
    EXPECT_THAT(
        journalOf({"Finish", "OffArrow", "VictoryPanel on", "Interstitial"}),
        ElementsAre("Finish Reach", "OffArrow", "OffArrow", "VictoryPanel on", "Interstitial"))
        << "once for the reach task through the registry, once by the victory";
}

// Both objects are removed only after the mission has started, so it is the later steps and the
// victory that have to cope with their absence.
TEST_F(Runner, WithoutArrowOrAdvertisingManagerTheMissionStillRuns) {
    start(threeTasks);
    w->destroyNow(*w->findObject("Arrow"));
    w->destroyNow(*w->findObject("AdsManager"));
    // The start already recorded an Interstitial while the manager still existed. Without this
    // clear, the empty list expected below could not match.
    missions_test::journal().clear();
    // One step for each of the three tasks carries the mission through to its victory.
    for (const char* name : {"A", "B", "C"})
        progress(name);
    // ElementsAre without arguments matches only an empty list, so a single arrow or advertisement
    // entry fails the test.
    EXPECT_THAT(journalOf({"OffArrow", "Interstitial"}), ElementsAre());
    EXPECT_EQ(activeScreen(), "Victory");
}

// A needs three steps (an authored count: the base task's Init leaves it), B none.
constexpr const char* countedByScene = R"([{"id": "m0", "name": "Mission0",
    "components": [{"type": "MultiMission", "fields": {"startPosition": "start"}}],
    "children": [
        {"name": "A", "components": [{"type": "Task", "fields": {"repeatAmount": 3}}]},
        {"name": "B", "components": [{"type": "Task", "fields": {"repeatAmount": 0}}]},
        {"name": "C", "components": [{"type": "CountedTask"}]}]}])";

// The mission steps at the moment a count becomes 0, not whenever it is 0 or less. Otherwise the
// fourth and fifth call on A, which take it to -1 and -2, would step the mission past B.
TEST_F(Runner, TheMissionStepsOnlyWhenACountReachesExactlyZero) {
    struct Case {
        const char* what;
        // Names of the tasks to progress, in call order. A task may be named after it has
        // finished, as A is in the last case.
        std::vector<const char*> calls;
        int currentTaskId;
        // What is left of the authored counts, 3 for A and 0 for B, after all calls. Three calls
        // on A give 3 - 3 = 0, five give 3 - 5 = -2.
        int countA, countB;
    };
    const Case cases[] = {
        // what                                  calls                   id  A   B
        {"two of three steps keep the task", {"A", "A"}, 1, 1, 0},
        {"the third step starts the next task", {"A", "A", "A"}, 2, 0, 0},
        {"a count of 0 goes to -1 and stays", {"A", "A", "A", "B"}, 2, 0, -1},
        {"a finished task counts on below 0", {"A", "A", "A", "A", "A"}, 2, -2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Loads the level anew for each case, so the counts begin at 3 and 0 again.
        start(countedByScene);
        for (const char* name : c.calls)
            progress(name);
        EXPECT_EQ(running()->currentTaskId, c.currentTaskId);
        EXPECT_EQ(task("A").repeatAmount, c.countA);
        EXPECT_EQ(task("B").repeatAmount, c.countB);
    }
}

// Checks both sources of the task list: gathered from the hierarchy when none is authored, and
// taken as written when one is.
TEST_F(Runner, TasksAreGatheredInHierarchyOrderUnlessAuthored) {
    // T1a sits below T1, not below the mission: it finds no mission when created and steps the
    // mission controller's running mission instead.
    const char* gathered = R"([{"id": "m0", "name": "Mission0",
        "components": [{"type": "MultiMission", "fields": {"startPosition": "start"}}],
        "children": [
            {"name": "T1", "components": [{"type": "CountedTask"}],
             "children": [{"name": "T1a", "components": [{"type": "CountedTask"}]}]},
            {"name": "T2", "active": false, "components": [{"type": "CountedTask"}]},
            {"name": "T3", "components": [{"type": "CountedTask"}]}]}])";
    start(gathered);
    std::vector<std::string> names;
    for (const auto& t : running()->tasks)
        names.push_back(t->object().name());
    EXPECT_THAT(names, ElementsAre("T1", "T1a", "T3")) << "depth first; inactive T2 left out";
    // Must be read before T1a makes progress, because that call fills in the reference.
    EXPECT_FALSE(task("T1a").mission.exists());
    progress("T1");
    // The mission can only reach T3 if T1a finds the running mission without a reference of its
    // own.
    progress("T1a");
    EXPECT_EQ(running()->currentTask.get(), &task("T3"));
    EXPECT_EQ(task("T1a").mission.get(), running()) << "taken from the mission controller";

    const char* authored = R"([{"id": "m0", "name": "Mission0",
        "components": [{"type": "MultiMission", "fields": {"startPosition": "start", "tasks": ["t3", "t1"]}}],
        "children": [
            {"id": "t1", "name": "T1", "components": [{"type": "CountedTask"}]},
            {"id": "t3", "name": "T3", "components": [{"type": "CountedTask"}]}]}])";
    // Replaces the first level, so running() and task() now refer to the new mission. T3 stands
    // after T1 in the hierarchy but first in the list, which tells the two orders apart.
    start(authored);
    EXPECT_EQ(running()->currentTask.get(), &task("T3")) << "the authored order is kept";
    // The list holds the two authored tasks once each; gathering adds nothing to it.
    EXPECT_EQ(running()->tasks.size(), 2u);
}

TEST_F(Runner, TaskEventsRunTheirAuthoredCallsAndCanLoseTheMission) {
    // The second task's start events call the mission's Lose; its finish events are never due.
    const char* events = R"([{"id": "m0", "name": "Mission0",
        "components": [{"type": "MultiMission", "fields": {"startPosition": "start"}}],
        "children": [
            {"name": "A", "components": [{"type": "CountedTask"}, {"type": "TaskEvents", "fields": {
                "startEvents": [{"target": "lorry", "component": "Witness", "operation": "Hear", "argument": "A starts"}],
                "finishEvents": [{"target": "lorry", "component": "Witness", "operation": "Hear", "argument": "A ends"}]}}]},
            {"name": "B", "components": [{"type": "CountedTask"}, {"type": "TaskEvents", "fields": {
                "startEvents": [{"target": "m0", "component": "MultiMission", "operation": "Lose"}],
                "finishEvents": [{"target": "lorry", "component": "Witness", "operation": "Hear", "argument": "B ends"}]}}]}]}])";
    start(events);
    progress("A");
    // Start events run before the task's Init, and finish events after its Finish. The first
    // OffArrow is the step from A to B, the second is Lose. B's start is not broken off by the
    // loss, so Init B still follows the panel.
    EXPECT_THAT(journalOf({"A ", "B ", "Init", "Finish", "OffArrow", "LosePanel", "Interstitial"}),
                ElementsAre("Interstitial", "A starts", "Init A", "Finish A", "A ends", "OffArrow",
                            "OffArrow", "LosePanel on", "Init B"))
        << "Lose turns the arrow off and shows the lose screen, with no advertisement";
    EXPECT_EQ(activeScreen(), "Lose");
    // B is the second task started, so 2 means that it is still the current one.
    EXPECT_EQ(running()->currentTaskId, 2) << "losing leaves the mission as it was";
}

// Progress takes A's count from 1 to 0 while A's start events are still running. The step to B has
// to wait until that start is over.
TEST_F(Runner, ATaskCompletedWhileItStartsStepsOnAfterItsStart) {
    // A's start events make its one progress step at once.
    start(R"([{"id": "m0", "name": "Mission0",
        "components": [{"type": "MultiMission", "fields": {"startPosition": "start"}}],
        "children": [
            {"id": "a", "name": "A", "components": [{"type": "Task", "fields": {"repeatAmount": 1}},
                {"type": "TaskEvents", "fields": {"startEvents": [
                    {"target": "a", "component": "Task", "operation": "Progress"},
                    {"target": "lorry", "component": "Witness", "operation": "Hear", "argument": "A started"}]}}]},
            {"name": "B", "components": [{"type": "CountedTask"}]}]}])");
    // The Witness call stands after Progress in the event list. If the step were taken inside
    // Progress, Init B would come before "A started".
    EXPECT_THAT(journalOf({"A ", "Init", "Interstitial"}),
                ElementsAre("Interstitial", "A started", "Init B"))
        << "one mission start; B starts after A's start is over";
    EXPECT_EQ(running()->currentTask.get(), &task("B"));
    // A's early completion counts as one step: 1 for A, then 2 for B.
    EXPECT_EQ(running()->currentTaskId, 2);
}

TEST_F(Runner, ContentActivatorPreloadsStoragesAndClearsThemWhenTheTaskEnds) {
    const char* content = R"([{"id": "m0", "name": "Mission0",
        "components": [{"type": "MultiMission", "fields": {"startPosition": "start"}}],
        "children": [
            {"name": "Load", "components": [{"type": "CountedTask"}],
             "children": [{"name": "Preload", "components": [{"type": "TaskContentActivator", "fields": {
                 "contentStorages": [{"contentStorage": "bucket", "Type": "Ground", "Count": 1},
                                     {"contentStorage": "nothing", "Type": "Rails", "Count": 2},
                                     {"contentStorage": "bed", "Type": "Stones", "Count": 3}]}}]}]},
            {"id": "bucket", "name": "Bucket", "components": [{"type": "Storage"}]},
            {"id": "bed", "name": "Bed", "components": [{"type": "Storage"}]},
            {"id": "nothing", "name": "Nothing"}]}])";
    start(content);
    // Clear is in the filter to show that nothing is emptied while the task runs. The entry
    // without a storage is passed over and the one after it is still loaded.
    EXPECT_THAT(journalOf({"Load", "Clear"}), ElementsAre("Load Bucket 2 x1", "Load Bed 6 x3"));
    // The message counts the task and the storage entry from 0, so storage 1 is the second entry,
    // while the mission's shown name counts from 1.
    EXPECT_TRUE(log.contains(gw::LogLevel::Error,
                             "Mission \"MISSION 1\" (Missions/Mission0), task 0 \"Load\" "
                             "(CountedTask): content storage 1 of Missions/Mission0/Load/Preload "
                             "names no content storage; it is skipped"));
    progress("Load");
    // Only the storages that were loaded are cleared, in loading order; the skipped entry leaves
    // no trace here.
    EXPECT_THAT(journalOf({"Clear"}), ElementsAre("Clear Bucket", "Clear Bed"));
}

}  // namespace
