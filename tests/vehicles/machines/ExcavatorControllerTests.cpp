// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "framework/screens/GUIController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Math.h"
#include "vehicles/MachineWorld.h"
#include "vehicles/machines/ExcavatorController.h"

namespace {

using namespace Construction;
using gw::test::MachineWorld;

// An excavator standing on flat ground, its three levers at rest, and the level's screens:
// the excavator's drive and work screens and a pausing screen.
const char* const kYard = R"({"objects": [
    {"name": "Main", "components": [{"type": "MainController", "fields": {"controllers": ["gui"]}}]},
    {"id": "gui", "name": "Gui", "components": [{"type": "GUIController"}]},
    {"name": "Ground", "position": [0, -1, 0], "components": [{"type": "BoxCollider", "fields": {"size": [100, 2, 100]}}]},
    {"id": "drive", "name": "Drive", "components": [{"type": "ScreenControl", "fields": {"type": "Excavator", "ScreenMode": "DRIVEMODE"}}]},
    {"id": "work", "name": "Work", "components": [{"type": "ScreenControl", "fields": {"type": "Excavator", "ScreenMode": "WORKMODE"}}]},
    {"id": "pause", "name": "Pause", "components": [{"type": "Screen", "fields": {"screenPauseGame": true}}]},
    {"id": "boomLever", "name": "BoomLever", "components": [{"type": "Scrollbar", "fields": {"value": 0.5}}]},
    {"id": "stickLever", "name": "StickLever", "components": [{"type": "Scrollbar", "fields": {"value": 0.5}}]},
    {"id": "bucketLever", "name": "BucketLever", "components": [{"type": "Scrollbar", "fields": {"value": 0.5}}]},
    {"name": "Excavator", "position": [0, 1, 0], "components": [
        {"type": "Vehicle", "fields": {"carType": "Excavator"}},
        {"type": "Rigidbody", "fields": {"mass": 20000}},
        {"type": "BoxCollider", "fields": {"size": [3, 2, 4]}},
        {"type": "ExcavatorController", "fields": {
            "tower": "tower", "holeArm": "boom", "smallArm": "stick", "scoop": "bucket",
            "holeArmControls": "boomLever", "smallArmControls": "stickLever",
            "scoopControls": "bucketLever", "leftTrack": "left", "rightTrack": "right",
            "hydraulicSound": "noise"}}],
     "children": [
        {"id": "noise", "name": "Noise", "components": [{"type": "AudioSource", "fields": {
            "clip": "sounds/hydraulics_loop.wav", "loop": true, "playOnAwake": false}}]},
        {"id": "left", "name": "LeftTrack", "components": [{"type": "MeshRenderer"}]},
        {"id": "right", "name": "RightTrack", "components": [{"type": "MeshRenderer"}]},
        {"id": "tower", "name": "Tower", "children": [
            {"id": "boom", "name": "Boom", "children": [
                {"id": "stick", "name": "Stick", "children": [
                    {"id": "bucket", "name": "Bucket"}]}]}]}]}]})";

class Excavator : public ::testing::Test {
protected:
    // The audio system is installed before the yard is loaded, so it is already in the world when
    // the noise's AudioSource is created.
    void SetUp() override {
        audio = &gw::AudioSystem::install(w.world(), false);
        w.load(kYard);
        w.frame();
        gui = w->findFirst<GUIController>();
        excavator = w->findFirst<ExcavatorController>();
        body = excavator->object().getComponent<gw::Rigidbody>();
        // The ground's top is at y 0 and the 2 m high body is centred at 1, so it starts in
        // contact and needs little time to come to rest. The parking checks depend on a body that
        // is not moving.
        w.run(1.0f);  // settles on the ground
    }
    void show(const char* screen) {
        gui->ShowSelectedScreen(w->findObject(screen)->getComponent<Screen>());
    }
    gw::SceneObject& part(const char* name) { return *w->findObject(name); }
    // The raw local reading from 0 to 360, without a sign: a joint at -10 reads 350, and the
    // expected values below are written that way.
    float angleZ(const char* name) { return part(name).node().localEulerAngles().z; }
    gw::Scrollbar& lever(const char* name) { return *part(name).getComponent<gw::Scrollbar>(); }
    // The tracks show their motion by sliding their texture, so the material's offset is what the
    // tests compare.
    glm::vec2 offset(const char* track) {
        return part(track).getComponent<gw::MeshRenderer>()->material.textureOffset;
    }
    bool noise() { return part("Noise").getComponent<gw::AudioSource>()->isPlaying(); }

    MachineWorld w;
    gw::AudioSystem* audio = nullptr;
    GUIController* gui = nullptr;
    ExcavatorController* excavator = nullptr;
    gw::Rigidbody* body = nullptr;
};

TEST_F(Excavator, WorkingTheTowerSlewsUprightAndTheBodyIsParked) {
    show("Work");
    // Tilted on purpose, so that the zero X and Z angles below prove the slewing sets the tower
    // upright and does not merely keep it so.
    part("Tower").node().setLocalEulerAngles({5.0f, 0.0f, 3.0f});
    w.setAxis("ExcavatorHorizontal", 1.0f);
    w.run(1.0f);
    const glm::vec3 tower = part("Tower").node().eulerAngles();
    EXPECT_NEAR(tower.y, 10.0f, 0.05f) << "10 degrees/s at full stick";
    EXPECT_NEAR(tower.x, 0.0f, 1e-3f) << "stands upright";
    EXPECT_NEAR(tower.z, 0.0f, 1e-3f);
    EXPECT_TRUE(body->isKinematic()) << "standing still, the working machine is parked";
    EXPECT_TRUE(noise());

    // Half deflection the other way for one second takes 5 degrees off the 10 reached above.
    w.setAxis("ExcavatorHorizontal", -0.5f);
    w.run(1.0f);
    EXPECT_NEAR(part("Tower").node().eulerAngles().y, 5.0f, 0.05f);

    show("Drive");
    w.frame();
    EXPECT_FALSE(body->isKinematic()) << "released on the first driving frame";
    EXPECT_FALSE(noise());
    // Full deflection for half a second would add 5 degrees if the tower still listened to the
    // stick, so an unchanged 5 is a real result.
    w.setAxis("ExcavatorHorizontal", 1.0f);
    w.run(0.5f);
    EXPECT_NEAR(part("Tower").node().eulerAngles().y, 5.0f, 0.05f) << "no slewing while driving";
}

TEST_F(Excavator, AMovingBodyIsParkedOnlyOnceSlowerThanTheLimit) {
    show("Work");
    // Made dynamic by hand, so the frame starts with a free, moving body whatever SetUp has left
    // behind.
    body->setKinematic(false);
    body->setVelocity({0.0f, 0.0f, 2.0f});
    // A single frame, because friction on the ground could slow the body below the limit if it ran
    // longer.
    w.frame();
    EXPECT_FALSE(body->isKinematic()) << "2 m/s is too fast to park";
}

TEST_F(Excavator, LeversDriveTheJointsOnlyAtTheirVeryEnds) {
    show("Work");
    // lever value, boom Z after one second (10 degrees/s, limits -30 and 30)
    const struct {
        float value, angle;
    } cases[] = {{0.99f, 0.0f}, {0.01f, 0.0f}, {0.5f, 0.0f}, {1.0f, 10.0f}, {0.0f, 350.0f}};
    // The boom starts from 0 in each case. Lever 1 raises it by 10 degrees in the second and lever
    // 0 lowers it to -10, which reads 350. At 0.99 and 0.01 it does not move at all.
    for (const auto& c : cases) {
        part("Boom").node().setLocalEulerAngles(glm::vec3(0.0f));
        lever("BoomLever").setValue(c.value);
        w.run(1.0f);
        EXPECT_NEAR(angleZ("Boom"), c.angle, 0.05f) << "lever at " << c.value;
    }
    // The last case left the lever at 0 with the boom still moving, so this release is what ends
    // the noise.
    lever("BoomLever").setValue(0.5f);
    w.frames(2);
    EXPECT_FALSE(noise()) << "the noise stops with the last moving joint";
}

TEST_F(Excavator, EachJointStopsWithinOneStepOfItsLimits) {
    show("Work");
    // lever, joint, its speed in degrees/s
    const struct {
        const char* lever;
        const char* joint;
        float speed;
    } joints[] = {{"BoomLever", "Boom", 10.0f},
                  {"StickLever", "Stick", 10.0f},
                  {"BucketLever", "Bucket", 50.0f}};
    for (const auto& j : joints) {
        // About 0.167 degrees for the boom and stick and 0.833 for the bucket. The limit is tested
        // before a step is taken, so a joint can end up to this far beyond it.
        const float step = j.speed / 60.0f;
        lever(j.lever).setValue(1.0f);
        // Eight seconds cover the slowest travel: at 10 degrees per second it is 3 s from 0 up to
        // 30 and 6 s from 30 down to -30.
        w.run(8.0f);
        EXPECT_GE(angleZ(j.joint), 30.0f) << j.joint << " reaches its maximum";
        EXPECT_LT(angleZ(j.joint), 30.0f + step + 1e-3f) << j.joint << " stops one step past";
        lever(j.lever).setValue(0.0f);
        w.run(8.0f);
        EXPECT_LE(angleZ(j.joint), 330.0f) << j.joint << " reaches -30, which reads 330";
        EXPECT_GT(angleZ(j.joint), 330.0f - step - 1e-3f);
        // Put back to rest so that this joint stays still while the next is tested. It remains
        // near -30, which does not matter to its children, whose angles are read locally.
        lever(j.lever).setValue(0.5f);
    }
}

TEST_F(Excavator, AReadingAbove180CountsAsNegative) {
    show("Work");
    part("Boom").node().setLocalEulerAngles({0.0f, 0.0f, 350.0f});  // -10
    lever("BoomLever").setValue(0.0f);
    w.run(1.0f);
    // One second at 10 degrees per second goes from -10 to -20, which reads 340.
    EXPECT_NEAR(angleZ("Boom"), 340.0f, 0.05f) << "-10 is above -30: it keeps lowering";
}

TEST_F(Excavator, DrivingScrollsTheTracks) {
    show("Drive");
    // Standing still with the travel stick pulled back: only the turning term scrolls.
    w.setAxis("ExcavatorMovingVertical", -1.0f);
    w.setAxis("ExcavatorMovingHorizontal", 0.5f);
    w.frame();  // no drive in this yard: the machine stands
    // One frame at half deflection: 3 * 0.5 / 60 = 0.025. The tracks scroll by this in opposite
    // directions. The offsets are compared as absolute values, so they must still be 0 when the
    // frame starts.
    const float turn = 3.0f * 0.5f / 60.0f;
    EXPECT_NEAR(offset("LeftTrack").y, -turn, 1e-5f);
    EXPECT_NEAR(offset("RightTrack").y, turn, 1e-5f);
    EXPECT_EQ(offset("LeftTrack").x, 0.0f) << "the U coordinate stays";

    show("Work");
    // Both travel axes are still deflected from above, so the change of screen alone has to stop
    // the scrolling.
    const glm::vec2 before = offset("LeftTrack");
    w.run(0.5f);
    EXPECT_EQ(offset("LeftTrack"), before) << "working tracks stand";
}

TEST_F(Excavator, PausedTheWorkingBranchRunsWithNoTime) {
    show("Work");
    lever("BoomLever").setValue(1.0f);
    w.setAxis("ExcavatorHorizontal", 1.0f);
    // The pause comes before any frame has run with the lever and stick deflected, so the joints
    // are still at 0 and any angle seen below would be movement during the pause.
    show("Pause");
    w.run(1.0f);
    EXPECT_NEAR(angleZ("Boom"), 0.0f, 1e-4f);
    EXPECT_NEAR(part("Tower").node().eulerAngles().y, 0.0f, 1e-4f);
    // Joint steps are scaled by the frame time and come to nothing, while parking does not depend
    // on time and still happens.
    EXPECT_TRUE(body->isKinematic()) << "a screen that is not a control screen counts as work";
}

TEST_F(Excavator, AfterDrivingTheNoiseReturnsOnlyAfterAStillFrame) {
    show("Work");
    lever("BoomLever").setValue(1.0f);
    w.frame();
    ASSERT_TRUE(noise());
    show("Drive");
    w.frame();
    EXPECT_FALSE(noise());
    // The noise is started and stopped when this status changes. Driving silences the source but
    // leaves the status true, so a joint moving on the return to work is no change and starts
    // nothing. A frame with the lever at rest sets it to false, and the next movement is then a
    // change that plays the noise again.
    EXPECT_TRUE(excavator->currentHydraulicStatus) << "the driving frame leaves it as it was";
    show("Work");
    w.frame();
    EXPECT_FALSE(noise()) << "moving again, yet the status says it already plays";
    lever("BoomLever").setValue(0.5f);
    w.frame();
    lever("BoomLever").setValue(1.0f);
    w.frame();
    EXPECT_TRUE(noise());
}

}  // namespace
