// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "platform/physics/Rigidbody.h"
#include "platform/ui/Stick.h"
#include "vehicles/MachineRig.h"
#include "vehicles/Vehicle.h"
#include "vehicles/machines/CraneController.h"
#include "vehicles/parts/Angles.h"

namespace {

using namespace Construction;
using gw::test::MachineWorld;

// A mobile crane: a tower, a boom with one telescopic section (retracted at x 1, out to x 3)
// and a rope of three hinged bones and the hook hanging 1 m apart from a fixed anchor 20 m up.
// The bones' local X points up the rope. The hook can carry a heavy load on a fixed joint.
std::string site(const char* carType, float cargoMass) {
    // CARTYPE, WORKMODE-style text and the rest are plain JSON, but CARTYPE, CARGOMASS and LOADED
    // are placeholders filled in below. CARTYPE goes into the vehicle and both screens, so their
    // types agree. CARGOMASS and LOADED stand without quotes because they become a number and a
    // boolean. The three levers start at 0.5, their rest position.
    std::string s = R"({"objects": [
    {"name": "Main", "components": [{"type": "MainController", "fields": {"controllers": ["gui"]}}]},
    {"id": "gui", "name": "Gui", "components": [{"type": "GUIController"}]},
    {"id": "drive", "name": "Drive", "components": [{"type": "ScreenControl", "fields": {"type": "CARTYPE", "ScreenMode": "DRIVEMODE"}}]},
    {"id": "work", "name": "Work", "components": [{"type": "ScreenControl", "fields": {"type": "CARTYPE", "ScreenMode": "WORKMODE"}}]},
    {"id": "boomLever", "name": "BoomLever", "components": [{"type": "Scrollbar", "fields": {"value": 0.5}}]},
    {"id": "teleLever", "name": "TeleLever", "components": [{"type": "Scrollbar", "fields": {"value": 0.5}}]},
    {"id": "ropeLever", "name": "RopeLever", "components": [{"type": "Scrollbar", "fields": {"value": 0.5}}]},
    {"id": "stick", "name": "TowerStick", "components": [{"type": "Stick"}]},
    {"id": "anchor", "name": "Anchor", "position": [0, 20, 0], "rotation": [0, 0, 90], "components": [
        {"type": "Rigidbody", "fields": {"isKinematic": true}}]},
    {"id": "b1", "name": "Bone1", "position": [0, 19, 0], "rotation": [0, 0, 90], "components": [
        {"type": "Rigidbody", "fields": {"mass": 20, "drag": 0.5, "angularDrag": 2}},
        {"type": "SphereCollider", "fields": {"radius": 0.1}},
        {"type": "HingeJoint", "fields": {"connectedBody": "anchor", "anchor": [1, 0, 0], "axis": [0, 0, 1]}}]},
    {"id": "b2", "name": "Bone2", "position": [0, 18, 0], "rotation": [0, 0, 90], "components": [
        {"type": "Rigidbody", "fields": {"mass": 20, "drag": 0.5, "angularDrag": 2}},
        {"type": "SphereCollider", "fields": {"radius": 0.1}},
        {"type": "HingeJoint", "fields": {"connectedBody": "b1", "anchor": [1, 0, 0], "axis": [0, 0, 1]}}]},
    {"id": "b3", "name": "Bone3", "position": [0, 17, 0], "rotation": [0, 0, 90], "components": [
        {"type": "Rigidbody", "fields": {"mass": 20, "drag": 0.5, "angularDrag": 2}},
        {"type": "SphereCollider", "fields": {"radius": 0.1}},
        {"type": "HingeJoint", "fields": {"connectedBody": "b2", "anchor": [1, 0, 0], "axis": [0, 0, 1]}}]},
    {"id": "hook", "name": "Hook", "position": [0, 16, 0], "rotation": [0, 0, 90], "components": [
        {"type": "Rigidbody", "fields": {"mass": 200, "drag": 0.5, "angularDrag": 2}},
        {"type": "SphereCollider", "fields": {"radius": 0.3}},
        {"type": "HingeJoint", "fields": {"connectedBody": "b3", "anchor": [1, 0, 0], "axis": [0, 0, 1]}}]},
    {"name": "Load", "position": [0, 14.5, 0], "active": LOADED, "components": [
        {"type": "Rigidbody", "fields": {"mass": CARGOMASS, "drag": 0.5, "angularDrag": 2}},
        {"type": "BoxCollider", "fields": {"size": [2, 0.5, 2]}},
        {"type": "FixedJoint", "fields": {"connectedBody": "hook"}}]},
    {"id": "cradle", "name": "Cradle", "position": [5, 1, 0]},
    {"name": "Crane", "components": [
        {"type": "Vehicle", "fields": {"carType": "CARTYPE", "currentDriveMode": "WORKMODE"}},
        {"type": "CraneController", "fields": {
            "towerControl": "stick", "holeCraneControl": "boomLever",
            "smallCraneControl": "teleLever", "hookCraneControl": "ropeLever",
            "holeCrane": "boom", "telescopicArms": ["section"], "maxTelescopicLength": [3],
            "hook": "hook", "ballTransform": "cradle", "trossAnchor": "anchor", "tower": "tower",
            "maxTrosLength": 6, "TrossBones": ["b1", "b2", "b3", "hook"]}}],
     "children": [
        {"id": "tower", "name": "Tower", "children": [
            {"id": "boom", "name": "Boom", "children": [
                {"id": "section", "name": "Section", "position": [1, 0, 0]}]}]}]}]})";
    // Replaces every occurrence of the key. The search starts again from the beginning after each
    // replacement, so a value must not contain its own key, or the loop would not end.
    const auto put = [&s](const std::string& key, const std::string& value) {
        for (auto at = s.find(key); at != std::string::npos; at = s.find(key))
            s.replace(at, key.size(), value);
    };
    put("CARTYPE", carType);
    // A cargoMass of 0 means no load. The Load object is then inactive, but its body is still
    // written with a mass of 1 rather than 0.
    put("CARGOMASS", std::to_string(cargoMass > 0.0f ? cargoMass : 1.0f));
    put("LOADED", cargoMass > 0.0f ? "true" : "false");
    return s;
}

// Loading is left to the tests instead of SetUp, because the car type and the load differ between
// them.
class Crane : public gw::test::MachineRig {
protected:
    // Has to come first in a test: crane is null until it has run. A fatal failure in loadRig
    // returns from here before the lookup.
    void load(const char* carType = "AutoCraneWithHook", float cargoMass = 0.0f) {
        ASSERT_NO_FATAL_FAILURE(loadRig(site(carType, cargoMass)));
        crane = w->findFirst<CraneController>();
    }
    // Turns the 0 to 360 reading into a signed angle, so a boom just below zero compares as about
    // -0.07 and not as 359.93.
    float boomAngle() { return signedAngle(node("Boom").localEulerAngles().z); }
    float ropeLength() { return glm::distance(node("Hook").position(), node("Anchor").position()); }

    CraneController* crane = nullptr;
};

TEST_F(Crane, TheBoomLiftsOnlyAtTheLeverEndsAndItsLimitsAreTestedBeforeTheStep) {
    load();
    // The boom moves 10 degrees per second, so one frame at 60 fps is about 0.167 degrees.
    const float step = 10.0f / 60.0f;
    // start angle, lever value, angle after one frame
    const struct {
        float start, value, after;
    } cases[] = {{30.0f, 0.5f, 30.0f},        {30.0f, 0.99f, 30.0f},
                 {30.0f, 1.0f, 30.0f + step}, {30.0f, 0.0f, 30.0f - step},
                 {69.9f, 1.0f, 69.9f + step}, {70.0f, 1.0f, 70.0f},
                 {0.0f, 0.0f, 0.0f},          {0.1f, 0.0f, 0.1f - step}};
    // The limits are 0 and 70, checked against the angle before the frame's step. From 69.9 the
    // boom may still move and ends near 70.07, while from exactly 70 it stays. Likewise 0.1 goes
    // down to about -0.07 and 0 stays. A lever at 0.99 does nothing.
    for (const auto& c : cases) {
        // The angle is written straight to the node, so the expected results hold only if the
        // controller works from the node's own angle and not from a copy it keeps.
        node("Boom").setLocalEulerAngles({0.0f, 0.0f, c.start});
        lever("BoomLever").setValue(c.value);
        w.frame();
        EXPECT_NEAR(boomAngle(), c.after, 1e-3f) << "from " << c.start << " at " << c.value;
    }
}

TEST_F(Crane, TelescopicSectionsSlideOutAndBackToWhereTheyStarted) {
    load();
    lever("TeleLever").setValue(1.0f);
    // With steps of 10/60 the 2 units from x 1 to x 3 take about 12 frames, so most of the second
    // is spent held against the limit.
    w.run(1.0f);
    const float step = 10.0f / 60.0f;
    // The 3 in maxTelescopicLength is compared with the section's local x, not with how far it has
    // travelled, which is 2 here.
    EXPECT_GE(node("Section").localPosition().x, 3.0f);
    EXPECT_LT(node("Section").localPosition().x, 3.0f + step + 1e-4f) << "one step past at most";
    lever("TeleLever").setValue(0.0f);
    w.run(1.0f);
    EXPECT_LE(node("Section").localPosition().x, 1.0f);
    EXPECT_GT(node("Section").localPosition().x, 1.0f - step - 1e-4f) << "the start is the limit";
}

TEST_F(Crane, TheTowerTurnsUprightOnlyWhileItsStickIsEnabled) {
    load();
    // The tilt about X and Z is there to be removed: turning the tower has to bring both back to
    // 0, as checked at the end.
    node("Tower").setLocalEulerAngles({4.0f, 0.0f, 2.0f});
    // The axis stays at full deflection through both halves of the test, so the stick's enabled
    // state is the one thing that changes between them.
    w.setAxis("CraneHorizontal", 1.0f);
    w->findObject("TowerStick")->getComponent<gw::Stick>()->setEnabled(false);
    w.run(1.0f);
    EXPECT_NEAR(node("Tower").eulerAngles().y, 0.0f, 1e-3f) << "a disabled stick turns nothing";
    w->findObject("TowerStick")->getComponent<gw::Stick>()->setEnabled(true);
    w.run(1.0f);
    EXPECT_NEAR(node("Tower").eulerAngles().y, 10.0f, 0.05f);
    EXPECT_NEAR(node("Tower").eulerAngles().x, 0.0f, 1e-3f);
    EXPECT_NEAR(node("Tower").eulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(Crane, TheRopePaysOutToItsLongestAndIsNotHauledInPastItsShortest) {
    load();
    // The length of the rope is changed through the x of the first joint's connected anchor. That
    // x means up or down only because the anchor's right vector points up, so this is asserted
    // before anything relies on it.
    ASSERT_NEAR(glm::dot(node("Anchor").right(), glm::vec3(0, 1, 0)), 1.0f, 1e-4f)
        << "the fixture's rope bones point their X up";
    w.run(1.0f);
    const float hanging = crane->trossDist;
    // Anchor at 20 m and hook at 16 m: four links of 1 m.
    EXPECT_NEAR(hanging, 4.0f, 0.1f);
    lever("RopeLever").setValue(0.0f);
    // Much longer than the 2 m from 4 to 6 should need, so the rope has time to reach the limit
    // and be held there. The bounds leave room for a little swing and stretch.
    w.run(30.0f);
    EXPECT_GE(crane->trossDist, 5.9f) << "paid out";
    EXPECT_LT(crane->trossDist, 6.2f) << "stops at maxTrosLength";

    // The distance is read from the hook field: a free probe stands in for it from here on.
    lever("RopeLever").setValue(0.5f);
    // Read before another frame runs, so a later difference can come only from the frames below.
    // The probe does not move with the rope, which makes this joint anchor the place where hauling
    // and paying out show.
    const glm::vec3 anchorShift = crane->TrossBoneJoints[0]->connectedAnchor();
    gw::SceneObject& probe = w.spawn("Probe");
    crane->hook = &probe;
    probe.node().setPosition(node("Anchor").position() + glm::vec3(0.0f, -0.5f, 0.0f));
    lever("RopeLever").setValue(1.0f);
    w.frame();
    EXPECT_EQ(crane->TrossBoneJoints[0]->connectedAnchor(), anchorShift)
        << "exactly 0.5 m does not shorten";

    // The distance is signed, so the probe reads about -1, which is under the 0.5 m limit and
    // blocks hauling in. An unsigned distance would read 1 and allow it.
    probe.node().setPosition(node("Anchor").position() + glm::vec3(0.0f, 1.0f, 0.0f));
    w.frame();
    EXPECT_LT(crane->trossDist, 0.0f) << "a hook above the anchor reads negative";
    EXPECT_EQ(crane->TrossBoneJoints[0]->connectedAnchor(), anchorShift) << "and is not raised";
    lever("RopeLever").setValue(0.0f);
    w.frame();
    // The anchor's X points up, so a smaller x hangs the first bone lower, which is paying out.
    // The upper limit is the one that matters in this direction, and -1 is far below it.
    EXPECT_LT(crane->TrossBoneJoints[0]->connectedAnchor().x, anchorShift.x) << "but lowered";
}

// The heaviest load on the hook, stepped at several frame rates: the rope settles within a
// few seconds, keeps its length and never produces a NaN.
TEST(CraneRope, TheLoadedHookComesToRestWithoutStretchingAtAnyFrameRate) {
    for (const float fps : {30.0f, 60.0f, 144.0f}) {
        MachineWorld w;
        // 5000 kg hang from bones of 20 kg. Such a large mass ratio is what makes a chain of
        // joints stretch or shake in an iterative solver.
        w.load(site("AutoCraneWithHook", 5000.0f));
        const gw::Node& hook = w->findObject("Hook")->node();
        const gw::Node& anchor = w->findObject("Anchor")->node();
        const auto* body = hook.object().getComponent<gw::Rigidbody>();
        float longest = 0.0f;
        // The same four seconds at each rate: 120, 240 and 576 frames.
        const int frames = static_cast<int>(4.0f * fps);
        for (int i = 0; i < frames; ++i) {
            w.frame(1.0f / fps);
            const glm::vec3 at = hook.position();
            // Checked before the maximum is taken, because std::max(longest, NaN) gives back
            // longest and would hide the NaN.
            ASSERT_FALSE(std::isnan(at.x) || std::isnan(at.y) || std::isnan(at.z))
                << fps << " fps, frame " << i;
            // Taken over the whole run, so a stretch during the first drop counts even if the rope
            // recovers before the end.
            longest = std::max(longest, glm::distance(at, anchor.position()));
        }
        EXPECT_LT(longest, 4.0f * 1.02f) << fps << " fps: four 1 m links stretch at most 2%";
        EXPECT_LT(glm::length(body->velocity()), 0.05f) << fps << " fps: at rest after 4 s";
        EXPECT_NEAR(hook.position().x, 0.0f, 0.05f) << fps << " fps: hangs straight down";
    }
}

TEST_F(Crane, TheWreckingBallRestsInItsCradleWhileDrivingAndHangsFreeAtWork) {
    load("AutoCraneWithSphere");
    auto* vehicle = w->findObject("Crane")->getComponent<Vehicle>();
    // The site loads the vehicle in WORKMODE, so its mode is switched, along with the screen,
    // before the first frame runs.
    vehicle->currentDriveMode = Vehicle::DrivingMode::DRIVEMODE;
    show("Drive");
    // The cradle is about 19.6 m from the anchor and the rope is 4 m long, so the joints pull at
    // the ball all the time. Checking after each frame shows that it is held there and not just
    // placed once.
    for (int i = 0; i < 30; ++i) {
        w.frame();
        ASSERT_NEAR(glm::distance(node("Hook").position(), node("Cradle").position()), 0.0f, 1e-4f)
            << "frame " << i;
    }
    vehicle->currentDriveMode = Vehicle::DrivingMode::WORKMODE;
    show("Work");
    w.run(1.0f);
    EXPECT_GT(glm::distance(node("Hook").position(), node("Cradle").position()), 1.0f)
        << "the rope pulls it back out of the cradle";

    MachineWorld hookCrane;
    hookCrane.load(site("AutoCraneWithHook", 0.0f));
    hookCrane->findObject("Crane")->getComponent<Vehicle>()->currentDriveMode =
        Vehicle::DrivingMode::DRIVEMODE;
    // No load and the same driving mode, so the car type is what differs. The cradle is at a
    // height of 1 and the free hook hangs near 16, and a limit of 10 tells the two apart.
    hookCrane.run(0.5f);
    EXPECT_GT(hookCrane->findObject("Hook")->node().position().y, 10.0f)
        << "a hook crane's hook is never put in the cradle";
}

}  // namespace
