// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "ground/AsphaltZoneSpawner.h"
#include "ground/AsphaltZoneToPump.h"
#include "missions/LevelTest.h"
#include "missions/tasks/TaskFillConcrete.h"
#include "platform/core/Math.h"
#include "platform/physics/Collider.h"
#include "platform/scene/MeshRenderer.h"

namespace {

using namespace Construction;

// Two of three pour zones are needed; the spawner that holds them is off until the task starts.
// Zone2 lies nearer Zone0 than Zone1 does.
constexpr const char* pourThenMore = R"([{"id": "m0", "name": "Mission0",
    "components": [{"type": "MultiMission", "fields": {"startPosition": "start"}}],
    "children": [
        {"name": "Pour", "components": [{"type": "TaskFillConcrete",
            "fields": {"minAmount": 2, "zoneSpawner": "grid"}}]},
        {"name": "After", "components": [{"type": "CountedTask"}]},
        {"id": "grid", "name": "Grid", "active": false, "position": [10, 0, 10],
         "components": [{"type": "AsphaltZoneSpawner", "fields": {
            "zone": "template", "deltaPos": [3, 7, 4], "count": 3, "countLines": 2}}],
         "children": [
            {"name": "Zone0", "children": [{"id": "marker0", "name": "Marker0"}], "components": [
                {"type": "BoxCollider"}, {"type": "MeshRenderer", "enabled": false},
                {"type": "AsphaltZoneToPump", "fields": {"zoneModel": "marker0"}}]},
            {"name": "Zone1", "position": [8, 0, 0],
             "components": [{"type": "BoxCollider"}, {"type": "AsphaltZoneToPump"}]},
            {"name": "Zone2", "position": [3, 0, 0],
             "components": [{"type": "BoxCollider"}, {"type": "AsphaltZoneToPump"}]}]},
        {"id": "template", "name": "Template", "active": false}]}])";

// The tests pour zones by setting their timers and checking them by hand, then read the mission
// and the journal of arrows. The zones can be looked up by name only because starting the task
// switches on the grid that holds them.
class PourTask : public missions_test::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        start(pourThenMore);
    }
    AsphaltZoneToPump& zone(const char* name) {
        return *w->findObject(name)->getComponent<AsphaltZoneToPump>();
    }
    // A pour long enough to pour any zone at once.
    void pour(const char* name) {
        // CheckCollider adds the current frame's time before it compares, so a timer already at
        // the pour time ends up above it and one call is enough.
        zone(name).timer = AsphaltZoneToPump::kPourSeconds;
        zone(name).CheckCollider();
    }
};

// Zones are poured in the order 0, 1, 2; the second has to end the task and the third has to go
// uncounted.
TEST_F(PourTask, StartingShowsTheZonesAndTheZoneThatReachesTheCountStepsTheMission) {
    EXPECT_TRUE(w->findObject("Grid")) << "the task shows the spawner's zones";
    EXPECT_EQ(journalOf({"StartArrow"}), std::vector<std::string>{"StartArrow Zone0"})
        << "the arrow shows the zone at the spawner";
    // Two zones are needed, yet repeatAmount is 1: the zones are measured against minAmount, and
    // reaching it takes the task's single step.
    EXPECT_EQ(task("Pour").repeatAmount, 1);
    pour("Zone0");
    // Pouring swaps the looks: the marker goes and the zone's renderer, disabled in the mission
    // text, comes on. Its collider is switched off as well.
    EXPECT_FALSE(w->findObject("Marker0"));
    EXPECT_TRUE(w->findObject("Zone0")->getComponent<gw::MeshRenderer>()->enabled());
    EXPECT_FALSE(w->findObject("Zone0")->getComponent<gw::Collider>()->enabled());
    EXPECT_EQ(running()->currentTask.get(), &task("Pour"));
    pour("Zone1");
    EXPECT_EQ(running()->currentTask.get(), &task("After"));
    EXPECT_EQ(task("After").repeatAmount, 1);
    // Had this pour been counted, the one-step After task would not still stand at 1.
    pour("Zone2");
    EXPECT_EQ(task("After").repeatAmount, 1) << "a zone poured under another task counts nothing";
}

TEST_F(PourTask, TheArrowMovesOnToTheUnpouredZoneNearestTheOneItShowed) {
    // Seen from Zone0, Zone2 is 3 m away and Zone1 is 8 m away. Taking the next zone in the list
    // would give Zone1, so the expected Zone2 shows that distance decides.
    pour("Zone0");
    EXPECT_EQ(journalOf({"StartArrow"}),
              (std::vector<std::string>{"StartArrow Zone0", "StartArrow Zone2"}));
    dynamic_cast<TaskFillConcrete&>(task("Pour")).minAmount = 2.0f;
    pour("Zone1");
    EXPECT_EQ(journalOf({"StartArrow"}).back(), "StartArrow Zone2")
        << "another zone poured: the shown one still waits";
    pour("Zone2");
    EXPECT_EQ(journalOf({"StartArrow"}).size(), 3u) << "the last zone needed steps the mission on";
}

TEST_F(PourTask, AZoneIsPouredOnlyOnceMoreThanItsTimeHasArrived) {
    AsphaltZoneToPump& z = zone("Zone0");
    // The timer starts one frame's time short. The first check brings it to exactly the pour time,
    // which must not pour; the second goes one frame beyond. No frame runs in between, so both
    // checks add the same time.
    z.timer = AsphaltZoneToPump::kPourSeconds - w->time().deltaTime;
    z.CheckCollider();
    EXPECT_TRUE(w->findObject("Marker0")) << "exactly the pour time is not yet above it";
    z.CheckCollider();
    EXPECT_FALSE(w->findObject("Marker0"));
}

TEST_F(PourTask, TheSpawnerLaysRowsAndColumnsFlatUnderItself) {
    auto& spawner = *w->findObject("Grid")->getComponent<AsphaltZoneSpawner>();
    // New copies are appended after the existing children, so this number is also the index of the
    // first copy.
    const int before = spawner.node().childCount();
    spawner.Spawn();
    // Three rows of two columns make 6 copies.
    ASSERT_EQ(spawner.node().childCount(), before + 6);
    // row, column of each copy in creation order
    const int cells[][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}};
    for (int k = 0; k < 6; ++k) {
        const gw::Node& copy = *spawner.node().child(before + k);
        // The x step of 3 goes with the column and the z step of 4 with the row, so cell {2, 1}
        // lies at (3, 0, 8). The y step of 7 is ignored, which keeps the grid level.
        const glm::vec3 expected(3.0f * cells[k][1], 0.0f, 4.0f * cells[k][0]);
        EXPECT_NEAR(glm::distance(copy.localPosition(), expected), 0.0f, 1e-4f) << "copy " << k;
        // A quarter turn about X lays the copy flat.
        EXPECT_NEAR(copy.localEulerAngles().x, 90.0f, 1e-3f);
    }
    // A zero count and a negative one are tried in turn, each with the other dimension valid, so
    // either alone must leave the grid empty.
    spawner.count = 0;
    spawner.Spawn();
    spawner.count = 3;
    spawner.countLines = -1;
    spawner.Spawn();
    EXPECT_EQ(spawner.node().childCount(), before + 6) << "an empty grid makes nothing";
}

}  // namespace
