// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "ground/Deformer.h"
#include "missions/zones/InCorrectZone.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "vehicles/MachineRig.h"
#include "vehicles/machines/PileDriverController.h"

namespace {

using namespace Construction;

// A pile driver whose drill starts at local Y 150 with the tube 5 above it, at 6 units/s
// (0.1 a frame); its bit carries the ground deformer and the volume that looks for dig zones.
// The hoist hook hangs 10 m below its anchor on a rope scaled 10 long.
const char* const kSite = R"({"objects": [
    {"name": "Main", "components": [{"type": "MainController", "fields": {"controllers": ["gui"]}}]},
    {"id": "gui", "name": "Gui", "components": [{"type": "GUIController"}]},
    {"id": "drive", "name": "Drive", "components": [{"type": "ScreenControl", "fields": {"type": "PileDriver", "ScreenMode": "DRIVEMODE"}}]},
    {"id": "work", "name": "Work", "components": [{"type": "ScreenControl", "fields": {"type": "PileDriver", "ScreenMode": "WORKMODE"}}]},
    {"id": "drillLever", "name": "DrillLever", "components": [{"type": "Scrollbar", "fields": {"value": 0.5}}]},
    {"id": "tubeLever", "name": "TubeLever", "components": [{"type": "Scrollbar", "fields": {"value": 0.5}}]},
    {"id": "ropeLever", "name": "RopeLever", "components": [{"type": "Scrollbar", "fields": {"value": 0.5}}]},
    {"id": "drillButton", "name": "DrillButton", "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "DigZone", "tag": "CorrectZone", "position": [50, 0, 0], "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true}}]},
    {"name": "PileDriver", "components": [
        {"type": "Vehicle", "fields": {"carType": "PileDriver"}},
        {"type": "PileDriverController", "fields": {
            "tower": "tower", "drill": "drill", "tube": "tube", "hook": "hook",
            "trossAnchor": "anchor", "tross": "rope", "speedTower": 10, "speedDrill": 6,
            "speedRotDrill": 60, "speedHook": 1, "minDrillPosition": 100,
            "maxDrillPosition": 160, "maxTrosLength": 12, "minTubePosition": 90,
            "maxTubePosition": 156, "speedMovTubing": 6, "drillControls": "drillLever",
            "tubeControls": "tubeLever", "hookCraneControl": "ropeLever",
            "keyInCorrectZone": "InDigZone", "DrillButton": "drillButton"}}],
     "children": [
        {"id": "tower", "name": "Tower", "children": [
            {"id": "drill", "name": "Drill", "position": [0, 150, 0], "children": [
                {"name": "Bit", "components": [
                    {"type": "Deformer"},
                    {"type": "BoxCollider", "fields": {"isTrigger": true}},
                    {"type": "InCorrectZone", "fields": {"messageInZone": "InDigZone"}}]}]},
            {"id": "tube", "name": "Tube", "position": [0, 155, 0]},
            {"id": "anchor", "name": "Anchor", "position": [5, 30, 0]},
            {"id": "rope", "name": "Rope", "position": [5, 30, 0], "scale": [1, 10, 1], "children": [
                {"name": "RopeEnd", "position": [0, -1, 0]}]},
            {"id": "hook", "name": "Hook", "position": [5, 20, 0]}]}]}]})";

// Works a pile driver through its levers, its slewing axis and hand-made trigger events, and
// checks what the drill, tube, hoist, tower and ground deformer do. Levers rest at 0.5, and the
// ends 0 and 1 mean the two directions; a lever keeps its value until a test changes it, so one
// movement often runs on under the next. A dig zone reported by the bit reaches the controller,
// which opens the deformer while the drill is lowered and closes it otherwise.
class PileDriver : public gw::test::MachineRig {
protected:
    void SetUp() override {
        // A fatal failure inside loadRig returns from loadRig alone; the macro ends SetUp as well,
        // before it searches a scene that did not load.
        ASSERT_NO_FATAL_FAILURE(loadRig(kSite));
        driver = w->findFirst<PileDriverController>();
        deformer = w->findFirst<Deformer>();
    }
    // Replaces the height and keeps local X and Z. With its lever at rest the part stays where it
    // was put.
    void placeY(const char* name, float y) {
        glm::vec3 p = node(name).localPosition();
        p.y = y;
        node(name).setLocalPosition(p);
    }
    float y(const char* name) { return node(name).localPosition().y; }

    PileDriverController* driver = nullptr;
    Deformer* deformer = nullptr;
};

TEST_F(PileDriver, ADrillBelowTheTerrainMarkLocksTheTowerAndTheDrillButton) {
    EXPECT_FLOAT_EQ(driver->drillTubeOffset, 5.0f);
    auto* button = w->findObject("DrillButton")->getComponent<gw::Button>();
    auto* image = w->findObject("DrillButton")->getComponent<gw::Image>();
    w.setAxis("PileDriverMovingHorizontal", 1.0f);
    // drill local Y, whether the tower slews, whether the button is usable
    const struct {
        float drillY;
        bool slews, usable;
    } cases[] = {{150.0f, true, true}, {144.9f, false, false}, {145.0f, true, true}};
    for (const auto& c : cases) {
        placeY("Drill", c.drillY);
        w.frame();  // reads the drill's height
        // Taken after the height has been read, so the difference shows one frame of slewing under
        // the current lock state and not under that of the previous case.
        const float before = node("Tower").eulerAngles().y;
        w.frame();
        EXPECT_EQ(node("Tower").eulerAngles().y != before, c.slews) << c.drillY;
        EXPECT_EQ(button->enabled(), c.usable) << c.drillY;
        EXPECT_FLOAT_EQ(image->color.r, c.usable ? 1.0f : 0.5f) << c.drillY;
    }
}

TEST_F(PileDriver, TheDrillLeadsDownTheTubeFollowsAndBothStopAtTheirBounds) {
    lever("TubeLever").setValue(1.0f);
    // From 155 to the bound at 156 takes about 0.17 s. The bound is tested before a step of 0.1,
    // so the tube can end slightly above it but not further.
    w.run(1.0f);
    EXPECT_GE(y("Tube"), 156.0f);
    EXPECT_LT(y("Tube"), 156.1f + 1e-3f) << "one step past the top at most";

    lever("TubeLever").setValue(0.0f);
    // Two seconds at 6 units/s could carry the tube 12 units down, yet it stops near 155 because
    // the drill still stands at 150. The tolerance is one step.
    w.run(2.0f);
    EXPECT_NEAR(y("Tube") - y("Drill"), 5.0f, 0.1f + 1e-3f)
        << "the tube stops its offset above the drill, though its own minimum is lower";

    lever("DrillLever").setValue(0.0f);
    // The tube lever is still at 0, so the tube comes down behind the drill, to about 149 when the
    // drill reaches 144.
    w.run(1.0f);
    EXPECT_NEAR(y("Drill"), 144.0f, 1e-2f) << "the drill leads down";
    lever("DrillLever").setValue(1.0f);
    const float spin = node("Drill").localEulerAngles().y;
    // A free drill would climb 6 units in this second. With the tube lever still held down, the
    // tube stays near 149 and the drill can gain no more than a step above 144.
    w.run(1.0f);
    EXPECT_LE(y("Drill"), y("Tube") - 5.0f + 0.1f + 1e-3f) << "the tube caps the drill";
    EXPECT_NE(node("Drill").localEulerAngles().y, spin) << "it spins also held at a bound";
}

TEST_F(PileDriver, TheHoistIsNotHauledInWithinSevenMetresButPaysOutFromAboveTheAnchor) {
    lever("RopeLever").setValue(1.0f);
    // The hook starts 10 m below the anchor and comes in at 1 m/s, so it reaches 7 m after about 3
    // s; the rest of the run, and the second after it, push against the limit.
    w.run(5.0f);
    const float scale = node("Rope").localScale().y;
    EXPECT_LT(glm::distance(node("Hook").position(), node("Anchor").position()), 7.1f);
    EXPECT_GE(glm::distance(node("Hook").position(), node("Anchor").position()), 6.9f);
    w.run(1.0f);
    EXPECT_FLOAT_EQ(node("Rope").localScale().y, scale) << "held at 7 m";

    driver->maxTrosLength = 5.0f;  // below 7: only a negative distance may pay out
    // The rope end sits at local Y -1, so half a turn about Z puts it above the anchor and the
    // hook goes with it. At 7 m below the anchor, a maximum of 5 would have refused to pay out.
    node("Rope").setLocalEulerAngles({0.0f, 0.0f, 180.0f});  // the end now points up
    lever("RopeLever").setValue(0.0f);
    w.frame();
    w.frame();
    EXPECT_GT(node("Hook").position().y, node("Anchor").position().y);
    EXPECT_GT(node("Rope").localScale().y, scale) << "negative distance: it can pay out";
}

// The trigger handlers are called by hand, since the zone stands 50 m away and the bit does not
// reach it. Each change is followed by a frame before the flags are read, as the controller
// settles the dig window while it runs.
TEST_F(PileDriver, OnlyInsideADigZoneDoesTheLoweredDrillOpenTheDigWindow) {
    lever("DrillLever").setValue(0.0f);
    // Half a second lowers the drill by 3 units, far from its minimum of 100, so the window stays
    // shut for want of a zone and not because the drill stopped.
    w.run(0.5f);
    EXPECT_FALSE(deformer->canDeform) << "outside a dig zone the drill never deforms";

    auto& bit = *w->findObject("Bit")->getComponent<InCorrectZone>();
    auto& zone = *w->findObject("DigZone")->getComponent<gw::BoxCollider>();
    auto& other = w.spawn("Stone").addComponent<gw::BoxCollider>();
    bit.onTriggerEnter(other);
    w.frame();
    EXPECT_FALSE(driver->inCorrectZone) << "another tag means nothing";
    bit.onTriggerEnter(zone);
    w.frame();
    EXPECT_TRUE(driver->inCorrectZone);
    EXPECT_TRUE(deformer->canDeform) << "lowering inside the zone opens it";
    lever("DrillLever").setValue(0.5f);
    w.frame();
    EXPECT_FALSE(deformer->canDeform) << "a drill at rest closes it";
    lever("DrillLever").setValue(1.0f);
    w.frame();
    EXPECT_FALSE(deformer->canDeform) << "raising does not open it";

    // The lever goes back to lowering first, so leaving the zone is the one thing left that can
    // keep the window shut.
    lever("DrillLever").setValue(0.0f);
    bit.onTriggerExit(zone);
    w.frame();
    EXPECT_FALSE(driver->inCorrectZone) << "left: the out message clears it";
    EXPECT_FALSE(deformer->canDeform);
}

TEST_F(PileDriver, TheBitTellsItsOwnMachineWhereverTheMachineSitsInTheScene) {
    // The level keeps its vehicles under one group object.
    gw::SceneObject& group = w.spawn("Vehicles");
    // The machine is no longer a scene root. Were the message sent to the topmost parent, it would
    // end at the group and the controller would not hear it.
    node("PileDriver").setParent(&group.node());
    auto& bit = *w->findObject("Bit")->getComponent<InCorrectZone>();
    bit.onTriggerEnter(*w->findObject("DigZone")->getComponent<gw::BoxCollider>());
    w.frame();
    EXPECT_TRUE(driver->inCorrectZone) << "the machine, not the group, hears of the dig zone";
}

TEST_F(PileDriver, DrivingOffClosesTheDigWindowTheLoweredDrillOpened) {
    auto& bit = *w->findObject("Bit")->getComponent<InCorrectZone>();
    bit.onTriggerEnter(*w->findObject("DigZone")->getComponent<gw::BoxCollider>());
    lever("DrillLever").setValue(0.0f);
    w.frame();
    // Must hold first, or the closed window at the end would prove nothing.
    ASSERT_TRUE(deformer->canDeform);
    // Straight from lowering to driving, the lever still held: no working frame closes it.
    show("Drive");
    w.frame();
    EXPECT_FALSE(deformer->canDeform) << "a machine on the move digs nothing";
}

}  // namespace
