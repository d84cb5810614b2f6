// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <string>

#include <gtest/gtest.h>

#include "ground/EmptyContainer.h"
#include "missions/LevelTest.h"
#include "missions/tasks/TaskUnloading.h"
#include "missions/zones/UnloadingZone.h"
#include "platform/physics/BoxCollider.h"
#include "vehicles/Vehicle.h"
#include "vehicles/parts/VehicleController.h"

namespace {

using namespace Construction;

// Two tips on the lorry's drive; the bed's pieces are children of the mission.
constexpr const char* unloadThenMore = R"([{"id": "m0", "name": "Mission0",
    "components": [{"type": "MultiMission", "fields": {"startPosition": "start"}}],
    "children": [
        {"name": "Unload", "components": [{"type": "TaskUnloading",
            "fields": {"unloadingZones": ["tipA", "tipB"]}}]},
        {"name": "After", "components": [{"type": "CountedTask"}]},
        {"id": "bed", "name": "Bed", "components": [{"type": "EmptyContainer",
            "fields": {"content": ["p0", "p1"]}}],
         "children": [{"id": "p0", "name": "Piece0"}, {"id": "p1", "name": "Piece1"}]},
        {"id": "heap", "name": "Heap", "active": false},
        {"id": "tipA", "name": "TipA", "components": [{"type": "UnloadingZone", "fields": {
            "timeLeft": 3, "TrackTag": "TrackBody", "container": "bed", "objectsToOn": ["heap"]}}]},
        {"id": "tipB", "name": "TipB", "components": [{"type": "UnloadingZone", "fields": {
            "timeLeft": 1, "TrackTag": "TrackBody", "container": "bed"}}]}]}])";

// A step of unloading needs several things at once: the body's collider inside the zone, work
// mode, the right kind of vehicle and a recorded stop of the tipping part at its minimum. SetUp
// provides all but the first, and the tests enter a zone by calling its trigger handler.
class Unloading : public missions_test::LevelTest {
protected:
    // Starts the mission with the lorry in work mode, carrying a part driver and a body
    // collider, its tipping part last stopped at its minimum.
    void SetUp() override {
        LevelTest::SetUp();
        // The level is loaded without running a frame, so the lorry has its controller, mode and
        // body collider before the first frame at the end of SetUp.
        w.load(missions_test::levelWith(unloadThenMore));
        gw::SceneObject& lorry = *w->findObject("Lorry");
        lorry.addComponent<VehicleController>();
        vehicle = lorry.getComponent<Vehicle>();
        vehicle->currentDriveMode = Vehicle::DrivingMode::WORKMODE;
        gw::SceneObject& body = w->createObject("Body", &lorry.node());
        body.setTag("TrackBody");
        bodyCollider = &body.addComponent<gw::BoxCollider>();
        // This map is static. An entry of false means the part last stopped at its minimum, true
        // that it was last raised, and no entry that it has not stopped yet.
        VehicleController::movingPartStates["Track"] = false;
        w.frame();
    }
    // Without this the entry would outlive the test and stand for a stop that the next test's
    // lorry never made.
    void TearDown() override { VehicleController::movingPartStates.erase("Track"); }
    UnloadingZone& tip(const char* name) {
        gw::SceneObject* o = w->findObject(name);
        return *(o ? o : &w.spawn("Gone"))->getComponent<UnloadingZone>();
    }
    // The cast is unchecked and holds because the level gives the object named Unload a
    // TaskUnloading component.
    TaskUnloading& unload() { return static_cast<TaskUnloading&>(task("Unload")); }

    Vehicle* vehicle = nullptr;
    gw::BoxCollider* bodyCollider = nullptr;
};

TEST_F(Unloading, EachTipCountsWholeSecondsOfTippingInsideAndBothAreNeeded) {
    // The count comes from the two zones in the list, as the level authors no repeatAmount.
    EXPECT_EQ(unload().repeatAmount, 2);
    UnloadingZone& a = tip("TipA");
    a.onTriggerEnter(*bodyCollider);
    // timeLeft falls in whole steps: after 2.9 s two seconds are complete, so 3 becomes 1 and not
    // 0.1. The further 0.2 s brings the total to 3.1 s and completes the third.
    w.run(2.9f);
    EXPECT_FLOAT_EQ(a.timeLeft, 1.0f);
    EXPECT_TRUE(unload().lists(a));
    w.run(0.2f);
    EXPECT_FALSE(w->findObject("TipA")) << "done: the zone switches itself off";
    EXPECT_FALSE(unload().lists(a));
    EXPECT_TRUE(w->findObject("Heap")) << "its objects are shown";
    EXPECT_TRUE(w->findObject("Piece0"));
    // The bed lists p0 and p1 and is emptied from the end, so the first zone takes Piece1 and the
    // second takes Piece0.
    EXPECT_FALSE(w->findObject("Piece1")) << "the bed's last piece goes";
    EXPECT_EQ(unload().repeatAmount, 1);

    UnloadingZone& b = tip("TipB");
    // Going out and in again within the same instant must leave TipB able to finish its one
    // second. 1.05 s covers that second with a small margin, and the last count moves the mission
    // on to After.
    b.onTriggerEnter(*bodyCollider);
    b.onTriggerExit(*bodyCollider);
    b.onTriggerEnter(*bodyCollider);
    w.run(1.05f);
    EXPECT_EQ(running()->currentTask.get(), &task("After"));
    EXPECT_FALSE(w->findObject("Piece0"));
}

// The vehicle stays inside TipB while each case breaks exactly one condition, so a failure points
// at the condition named in the trace.
TEST_F(Unloading, NoStepRunsUnlessTheLorryTipsInsideInWorkMode) {
    struct Case {
        const char* what;
        void (*setUp)(Vehicle&);
    };
    // The lambdas capture nothing, which lets them convert to plain function pointers. They can
    // reach only the vehicle passed in and static state such as movingPartStates.
    const Case cases[] = {
        {"in drive mode", [](Vehicle& v) { v.currentDriveMode = Vehicle::DrivingMode::DRIVEMODE; }},
        {"with the body last raised",
         [](Vehicle&) { VehicleController::movingPartStates["Track"] = true; }},
        {"before the body ever stopped",
         [](Vehicle&) { VehicleController::movingPartStates.erase("Track"); }},
        {"another kind of vehicle", [](Vehicle& v) { v.carType = CarType::TruckBig; }},
    };
    UnloadingZone& b = tip("TipB");
    b.onTriggerEnter(*bodyCollider);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp(*vehicle);
        // TipB needs 1 s, so 1.5 s would be enough to bring timeLeft to 0 if the broken condition
        // were not respected.
        w.run(1.5f);
        EXPECT_FLOAT_EQ(b.timeLeft, 1.0f);
        // All three settings are put back whichever one the case changed. No frame runs between
        // this and the next case's setUp, so no step can begin in the gap.
        vehicle->currentDriveMode = Vehicle::DrivingMode::WORKMODE;
        vehicle->carType = CarType::Track;
        VehicleController::movingPartStates["Track"] = false;
    }
    // The lorry is fully ready to tip again here, so leaving the zone is the one thing that holds
    // the step back.
    b.onTriggerExit(*bodyCollider);
    w.run(1.5f);
    EXPECT_FLOAT_EQ(b.timeLeft, 1.0f) << "outside the zone";
}

TEST_F(Unloading, APausedGameCompletesNoStep) {
    UnloadingZone& b = tip("TipB");
    b.onTriggerEnter(*bodyCollider);
    // Half of the one-second step passes before the pause. The 3 s at time scale 0 add nothing,
    // and 0.6 s more make 1.1 s of game time, which completes it. Starting again from zero would
    // leave timeLeft at 1.
    w.run(0.5f);
    w->setTimeScale(0.0f);
    w.run(3.0f);
    EXPECT_FLOAT_EQ(b.timeLeft, 1.0f);
    w->setTimeScale(1.0f);
    w.run(0.6f);
    EXPECT_FLOAT_EQ(b.timeLeft, 0.0f) << "the step goes on where it stopped";
}

}  // namespace
