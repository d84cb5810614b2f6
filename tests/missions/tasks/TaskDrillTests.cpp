// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "missions/LevelTest.h"
#include "missions/zones/DrillZoneEnter.h"
#include "platform/physics/BoxCollider.h"

namespace {

using namespace Construction;

// Two holes drilled in turn; each hole's drill zone looks for the bit's tag.
constexpr const char* drillTwo = R"([{"id": "m0", "name": "Mission0",
    "components": [{"type": "MultiMission", "fields": {"startPosition": "start"}}],
    "children": [
        {"name": "DrillA", "components": [{"type": "TaskDrill", "fields": {"hole": "holeA"}}]},
        {"name": "DrillB", "components": [{"type": "TaskDrill", "fields": {"hole": "holeB"}}]},
        {"id": "holeA", "name": "HoleA", "active": false, "components": [{"type": "Hole", "fields": {
            "blackHole": "blackA", "holeIndicator": "markerA", "drillZone": "zoneA"}}],
         "children": [
            {"id": "blackA", "name": "BlackA", "active": false},
            {"id": "markerA", "name": "MarkerA", "active": false},
            {"id": "zoneA", "name": "ZoneA", "active": false, "components": [
                {"type": "BoxCollider", "fields": {"isTrigger": true}},
                {"type": "DrillZoneEnter", "fields": {"tag": "DrillBit"}}]}]},
        {"id": "holeB", "name": "HoleB", "active": false, "components": [{"type": "Hole", "fields": {
            "drillZone": "zoneB"}}],
         "children": [{"id": "zoneB", "name": "ZoneB", "components": [
            {"type": "BoxCollider", "fields": {"isTrigger": true}},
            {"type": "DrillZoneEnter", "fields": {"tag": "DrillBit"}}]}]}]}])";

// Entries are reported by calling a zone's trigger handler directly, so no physics has to run.
// Each test begins with DrillA as the current task.
class Drill : public missions_test::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        start(drillTwo);
    }
    // Name and tag are the same word, so a log line reads the same whichever of them it prints.
    gw::BoxCollider& part(const char* tag) {
        gw::SceneObject& o = w.spawn(tag);
        o.setTag(tag);
        return o.addComponent<gw::BoxCollider>();
    }
    // The zone is looked up among the hole's own nodes without a check, so the name must match one
    // of them.
    DrillZoneEnter& zone(gw::SceneObject* hole, const char* name) {
        return *hole->node().find(name)->object().getComponent<DrillZoneEnter>();
    }
};

TEST_F(Drill, OnlyTheBitInTheCurrentTasksHoleDrillsIt) {
    // HoleA is inactive in the mission text, and lookups by name find only active objects, so
    // finding it proves that the task showed it. The check stops the test because the hole is
    // dereferenced below.
    gw::SceneObject* holeA = w->findObject("HoleA");
    ASSERT_TRUE(holeA) << "the task shows its hole";
    EXPECT_TRUE(w->findObject("MarkerA") && w->findObject("ZoneA"));
    EXPECT_EQ(journalOf({"StartArrow"}), std::vector<std::string>{"StartArrow HoleA"});

    DrillZoneEnter& a = zone(holeA, "ZoneA");
    // The bucket fails on its tag alone. The other two conditions are still worked out and logged
    // as True, so the log shows which one refused the entry.
    a.onTriggerEnter(part("Bucket"));
    EXPECT_TRUE(loggedExactly("Tag enter to hole: Bucket"));
    EXPECT_TRUE(loggedExactly("col.CompareTag(tag): False"));
    EXPECT_TRUE(loggedExactly("currentTask is TaskDrill: True"));
    EXPECT_TRUE(loggedExactly("(currentTask as TaskDrill).hole.fillZone.Equals(this): True"));
    EXPECT_EQ(running()->currentTask.get(), &task("DrillA")) << "another tag drills nothing";

    // One entry of the bit completes DrillA. The hole swaps its marker for the black hole.
    a.onTriggerEnter(part("DrillBit"));
    EXPECT_EQ(running()->currentTask.get(), &task("DrillB"));
    EXPECT_FALSE(w->findObject("MarkerA"));
    EXPECT_TRUE(w->findObject("BlackA"));
    EXPECT_TRUE(w->findObject("ZoneA")) << "the drill zone stays on";

    // Emptying the log makes sure that the line expected next comes from the second entry.
    log.clear();
    // The tag still matches and a drill task is still current, but that task's hole has ZoneB, so
    // the comparison with this zone gives False and DrillB keeps its count of 1.
    a.onTriggerEnter(part("DrillBit"));
    EXPECT_TRUE(loggedExactly("(currentTask as TaskDrill).hole.fillZone.Equals(this): False"));
    EXPECT_EQ(task("DrillB").repeatAmount, 1) << "a hole of another drill task counts nothing";
}

}  // namespace
