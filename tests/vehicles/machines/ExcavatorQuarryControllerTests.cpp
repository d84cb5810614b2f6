// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "framework/screens/GUIController.h"
#include "platform/core/Math.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/MachineWorld.h"
#include "vehicles/machines/ExcavatorQuarryController.h"

namespace {

using namespace Construction;
using gw::test::MachineWorld;

// A quarry excavator in the air (no ground needed: its body is parked at once) with its two
// levers at rest. The first control screen listed is the lorry's, then the quarry's two.
const char* const kQuarry = R"({"objects": [
    {"name": "Main", "components": [{"type": "MainController", "fields": {"controllers": ["gui"]}}]},
    {"id": "gui", "name": "Gui", "components": [{"type": "GUIController", "fields": {"screens": ["lorry", "drive", "work"]}}]},
    {"id": "lorry", "name": "LorryDrive", "components": [{"type": "ScreenControl", "fields": {"type": "Track", "ScreenMode": "DRIVEMODE"}}]},
    {"id": "drive", "name": "Drive", "components": [{"type": "ScreenControl", "fields": {"type": "ExcavatorQuarry", "ScreenMode": "DRIVEMODE"}}]},
    {"id": "work", "name": "Work", "components": [{"type": "ScreenControl", "fields": {"type": "ExcavatorQuarry", "ScreenMode": "WORKMODE"}}]},
    {"id": "stickLever", "name": "StickLever", "components": [{"type": "Scrollbar", "fields": {"value": 0.5}}]},
    {"id": "bucketLever", "name": "BucketLever", "components": [{"type": "Scrollbar", "fields": {"value": 0.5}}]},
    {"name": "Quarry", "components": [
        {"type": "Vehicle", "fields": {"carType": "ExcavatorQuarry"}},
        {"type": "Rigidbody", "fields": {"useGravity": false}},
        {"type": "ExcavatorQuarryController", "fields": {
            "tower": "tower", "smallArm": "stick", "scoop": "bucket",
            "smallArmControls": "stickLever", "scoopControls": "bucketLever",
            "smallArmMinDist": -1, "smallArmMaxDist": 2, "speedOfArm": 1,
            "scoopMinAngle": 240, "scoopMaxAngle": 300, "speedOfScoop": 20}}],
     "children": [{"id": "tower", "name": "Tower", "children": [
        {"id": "stick", "name": "Stick", "children": [{"id": "bucket", "name": "Bucket"}]}]}]}]})";

class Quarry : public ::testing::Test {
protected:
    // Runs no frame after loading, so a test can look at the values the controller has from its
    // creation.
    void SetUp() override {
        w.load(kQuarry);
        gui = w->findFirst<GUIController>();
        quarry = w->findFirst<ExcavatorQuarryController>();
    }
    void show(const char* screen) {
        gui->ShowSelectedScreen(w->findObject(screen)->getComponent<Screen>());
    }
    gw::SceneObject& part(const char* name) { return *w->findObject(name); }
    void setLever(const char* name, float value) {
        part(name).getComponent<gw::Scrollbar>()->setValue(value);
    }

    MachineWorld w;
    GUIController* gui = nullptr;
    ExcavatorQuarryController* quarry = nullptr;
};

TEST_F(Quarry, TheBucketCommandStartsAt270270BeforeAnyLever) {
    // Read before the first frame, so these are starting values and not the result of a lever. The
    // X of 270 lies midway between the bucket's bounds of 240 and 300.
    EXPECT_EQ(quarry->curRotation, glm::vec3(270.0f, 270.0f, 0.0f));
    EXPECT_EQ(quarry->typeOfVehicle, CarType::ExcavatorQuarry);
    show("Work");
    w.run(0.5f);
    // Compared as rotations, because the same rotation can be written as several sets of Euler
    // angles and a reading back from the node need not give 270, 270, 0.
    EXPECT_LT(gw::angleBetween(part("Bucket").node().localRotation(),
                               gw::eulerToQuat({270.0f, 270.0f, 0.0f})),
              0.05f)
        << "the bucket is eased onto the command";
}

TEST_F(Quarry, TheStickTelescopesBetweenItsBounds) {
    show("Work");
    // The direction is the reverse of what one might expect: lever 0 lengthens the stick towards
    // smallArmMaxDist and lever 1 shortens it towards smallArmMinDist.
    setLever("StickLever", 0.0f);
    w.run(0.5f);
    // Each frame eases a tenth of a second towards one more step from where the stick is, so it
    // keeps only part of each step: slower than 1 unit/s, yet steadily.
    const float y = part("Stick").node().localPosition().y;
    // The full 1 unit per second would give 0.5 after half a second, so the upper bound confirms
    // that easing loses part of each step, and the lower one that the stick still gets on.
    EXPECT_GT(y, 0.1f) << "lever 0 draws it out";
    EXPECT_LT(y, 0.5f);
    // Enough even at 0.2 units per second, the slowest the check above lets through: ten seconds
    // then cover 2 units. The 15 seconds further down cover the 3 units from 2 to -1 in the same
    // way.
    w.run(10.0f);
    EXPECT_NEAR(part("Stick").node().localPosition().y, 2.0f, 0.05f);
    EXPECT_FALSE(quarry->playHydraulicSound) << "at its bound it rests, lever or not";

    setLever("StickLever", 1.0f);
    w.run(15.0f);
    EXPECT_NEAR(part("Stick").node().localPosition().y, -1.0f, 0.05f);
    setLever("StickLever", 0.99f);
    // Read with no frame since the lever moved off its end. The tolerance below leaves room for
    // the last of the easing.
    const float held = part("Stick").node().localPosition().y;
    w.run(1.0f);
    EXPECT_NEAR(part("Stick").node().localPosition().y, held, 0.02f) << "released, it stops";
    EXPECT_FALSE(quarry->playHydraulicSound);
}

TEST_F(Quarry, TheBucketTurnsAboutXWithinItsBounds) {
    show("Work");
    setLever("BucketLever", 1.0f);
    w.run(1.0f);
    // Lever 1 lowers the command from 270 by 20 in one second.
    EXPECT_NEAR(quarry->curRotation.x, 250.0f, 0.2f) << "20 degrees/s downwards";
    // Another 40 degrees would lead to 210, so the command has to be stopped by the bound at 240.
    // It may pass the bound by one frame's step, 20 / 60 or about 0.33 degrees.
    w.run(2.0f);
    EXPECT_LE(quarry->curRotation.x, 240.0f);
    EXPECT_GT(quarry->curRotation.x, 240.0f - 20.0f / 60.0f - 1e-3f) << "within one step";
    // The levers change the command, and the bucket node is eased after it. With the command
    // resting at its bound, this short run lets the node catch up.
    w.run(0.2f);
    EXPECT_LT(gw::angleBetween(part("Bucket").node().localRotation(),
                               gw::eulerToQuat(quarry->curRotation)),
              0.05f);
}

// What counts is the first control screen in the GUI's list, whichever vehicle it belongs to. In
// kQuarry that is the lorry's, so the quarry's own Drive screen leaves the machine working.
// Changing the order of that list changes the rows expected here.
TEST_F(Quarry, ItDrivesOnlyWhileTheFirstListedControlScreenIsUp) {
    // shown screen, whether the machine drives (nothing moves, body free)
    const struct {
        const char* screen;
        bool drives;
    } cases[] = {{"LorryDrive", true}, {"Drive", false}, {"Work", false}};
    for (const auto& c : cases) {
        show(c.screen);
        // Back to 0 for each row, so the yaw read below is the turn of that row alone: 10 degrees
        // for one second at full deflection, or none while driving.
        part("Tower").node().setLocalEulerAngles(glm::vec3(0.0f));
        w.setAxis("ExcavatorHorizontal", 1.0f);
        w.run(1.0f);
        const float yaw = part("Tower").node().localEulerAngles().y;
        EXPECT_NEAR(yaw, c.drives ? 0.0f : 10.0f, 0.05f) << c.screen;
        // The body is free exactly when the tower is not allowed to turn. Gravity is off in this
        // level, so the free body does not fall during the driving row.
        EXPECT_EQ(part("Quarry").getComponent<gw::Rigidbody>()->isKinematic(), !c.drives)
            << c.screen;
    }
}

}  // namespace
