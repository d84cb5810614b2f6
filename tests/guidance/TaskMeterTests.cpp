// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ground/FillContainer.h"
#include "ground/GroundSmooth.h"
#include "guidance/TaskMeter.h"
#include "missions/LevelTest.h"
#include "missions/tasks/TaskMoveInside.h"
#include "missions/zones/WeldingZone.h"
#include "platform/scene/MeshFilter.h"

namespace {

using namespace Construction;

// Checks the short progress text that TaskMeter gives for different kinds of task: steps, pieces,
// rocks, seconds or mound height. Each test starts a mission built from JSON, makes a meter from
// its task, then changes the state behind the task and reads the same meter again. The readings
// must therefore follow the live objects. Shares done also need a starting value, so the meter has
// to meet the zone or the meshes before they change.
std::string mission(const std::string& tasks) {
    return R"([{"id": "m0", "name": "Mission0",
        "components": [{"type": "MultiMission", "fields": {"startPosition": "start"}}],
        "children": [)" +
           tasks + "]}]";
}

// The meter is a member that each test assigns after start, because it is built from a task of the
// running mission.
class Meter : public missions_test::LevelTest {
protected:
    std::string reading() { return meter.read().text(); }
    TaskMeter meter;
};

TEST_F(Meter, AKindWithoutAMeasureOfItsOwnCountsItsProgressStepsWhenItNeedsMoreThanOne) {
    // amount, steps made, reading
    const struct {
        int amount;
        int steps;
        const char* shown;
    } cases[] = {{3, 0, "0/3"}, {3, 2, "2/3"}, {1, 0, ""}};
    // An amount of 1 gives an empty text, as a count that can only go from 0/1 to done tells the
    // player nothing.
    for (const auto& c : cases) {
        start(mission(R"({"name": "Job", "components": [{"type": "CountedTask",
            "fields": {"amount": )" +
                      std::to_string(c.amount) + "}}]}"));
        meter = TaskMeter(task("Job"));
        for (int i = 0; i < c.steps; ++i)
            progress("Job");
        EXPECT_EQ(reading(), c.shown) << c.amount << " steps, " << c.steps << " made";
    }
}

TEST_F(Meter, AFillTaskCountsThePiecesShownInItsBed) {
    start(mission(R"({"name": "Fill", "components": [{"type": "TaskFill",
            "fields": {"container": "bed"}}]},
        {"id": "bed", "name": "Bed", "components": [{"type": "FillContainer",
            "fields": {"startAmount": 1, "content": ["p0", "p1", "p2", "p3"]}}], "children": [
            {"id": "p0", "name": "P0"}, {"id": "p1", "name": "P1"},
            {"id": "p2", "name": "P2"}, {"id": "p3", "name": "P3"}]})"));
    meter = TaskMeter(task("Fill"));
    EXPECT_EQ(reading(), "1/4") << "the piece shown from the start counts";
    auto* bed = w->findObject("Bed")->getComponent<FillContainer>();
    // Shows one more of the four pieces without any step being reported to the task, so the
    // reading can only come from the bed.
    bed->TurnOnNext();
    EXPECT_EQ(reading(), "2/4");
}

TEST_F(Meter, APushTaskCountsTheRocksThatHaveArrived) {
    start(mission(R"({"name": "Push", "components": [{"type": "TaskMoveInside",
            "fields": {"rocks": ["r0", "r1", "r2"]}}]},
        {"id": "r0", "name": "R0"}, {"id": "r1", "name": "R1"}, {"id": "r2", "name": "R2"})"));
    meter = TaskMeter(task("Push"));
    EXPECT_EQ(reading(), "0/3");
    // minAmount falls as rocks arrive, so taking one off lifts the reading from 0/3 to 1/3. The
    // cast to a reference throws if the task is of another kind, which fails the test.
    dynamic_cast<TaskMoveInside&>(task("Push")).minAmount -= 1;  // what the zone does
    EXPECT_EQ(reading(), "1/3");
}

TEST_F(Meter, ATimedZoneReadsAsTheShareOfItsSecondsDone) {
    start(mission(R"({"name": "Weld", "components": [{"type": "TaskWelding",
            "fields": {"zone": "joint"}}]},
        {"id": "joint", "name": "Joint", "active": false, "components": [
            {"type": "WeldingZone", "fields": {"needTimeToWeld": 4}}]})"));
    meter = TaskMeter(task("Weld"));
    EXPECT_EQ(reading(), "0%");
    // needTimeToWeld is the time still left. The meter met it at 4 seconds, so with 1 left the
    // share done is (4 - 1) / 4 = 75%.
    w->findObject("Joint")->getComponent<WeldingZone>()->needTimeToWeld = 1.0f;
    EXPECT_EQ(reading(), "75%");
}

// Adds ground patches whose meshes the test can reshape. The map shares each mesh with the patch's
// MeshFilter, so a vertex moved here is seen by the meter without setting the mesh again.
class SmoothMeter : public Meter {
protected:
    // Flat meshes with the three marker vertices raised to `height`.
    void raiseMarkers(const char* patch, float height) {
        auto mesh = std::make_shared<gw::Mesh>();
        // The list must be longer than the highest index in kMarkers, as the loop below writes to
        // those vertices unchecked.
        mesh->vertices.assign(100, glm::vec3(0.0f));
        for (const std::size_t i : GroundSmooth::kMarkers)
            mesh->vertices[i].y = height;
        w->findObject(patch)->getComponent<gw::MeshFilter>()->setSharedMesh(mesh);
        meshes[patch] = mesh;
    }
    // Call raiseMarkers for the patch first: without a stored mesh the map would yield a null
    // pointer here. The marker is a position in kMarkers, 0 to 2, not a vertex index.
    void setMarker(const char* patch, std::size_t marker, float height) {
        meshes[patch]->vertices[GroundSmooth::kMarkers[marker]].y = height;
    }
    std::map<std::string, std::shared_ptr<gw::Mesh>> meshes;
};

TEST_F(SmoothMeter, LevellingReadsAsTheShareOfTheMoundsHeightGoneAcrossItsPatches) {
    start(mission(R"({"name": "Level", "components": [{"type": "TaskSmooth",
            "fields": {"groundToSmooth": ["a", "b"]}}]},
        {"name": "After", "components": [{"type": "CountedTask"}]},
        {"id": "a", "name": "A", "active": false, "components": [{"type": "MeshFilter"},
            {"type": "GroundSmooth"}]},
        {"id": "b", "name": "B", "active": false, "components": [{"type": "MeshFilter"},
            {"type": "GroundSmooth"}]})"));
    meter = TaskMeter(task("Level"));
    EXPECT_EQ(reading(), "0%") << "no mesh yet: nothing to tell";
    raiseMarkers("A", 1.0f);
    raiseMarkers("B", 2.0f);
    EXPECT_EQ(reading(), "0%") << "the first reading with meshes sets the start";

    setMarker("A", 0, 0.5f);   // a sixth of A: half of one marker of three
    setMarker("B", 1, -0.3f);  // a third of B; below level counts as level
    // Each patch's share counts equally, whatever its height: (1/6 + 1/3) / 2 = 25%. Adding up raw
    // heights would give 2.5 of 9, about 27%.
    EXPECT_EQ(reading(), "25%");

    for (std::size_t m = 0; m < 3; ++m)
        setMarker("A", m, -0.1f);
    w.run(0.6f);  // the patch finds itself level and leaves the task's list
    // (1 + 1/3) / 2 is 66.7%, cut down to 66 and not rounded up. A patch that has left the task's
    // list still counts as done in full; if it were forgotten, the reading would drop to B's 33%.
    EXPECT_EQ(reading(), "66%") << "A done, B a third";
}

}  // namespace
