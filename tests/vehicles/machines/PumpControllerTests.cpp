// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "ground/AsphaltZoneToPump.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/VehiclePhysics.h"
#include "vehicles/MachineRig.h"
#include "vehicles/PlayerController.h"
#include "vehicles/machines/ConcreteHoseButton.h"
#include "vehicles/machines/ConcreteSprayButton.h"
#include "vehicles/machines/PumpController.h"
#include "vehicles/parts/Angles.h"

namespace {

using namespace Construction;

// A pump with one boom segment (bounds -30..30 degrees against the tower, 10 degrees/s) and a
// hose whose end hangs 4 m above a pour zone on the ground; a lorry stands by. The lorry's
// control screen is listed before the pump's, as in the level.
const char* const kSite = R"({"objects": [
    {"name": "Main", "components": [{"type": "MainController", "fields": {"controllers": ["gui", "players"]}}]},
    {"id": "gui", "name": "Gui", "components": [{"type": "GUIController"}]},
    {"id": "players", "name": "Players", "components": [{"type": "PlayerController"}]},
    {"id": "lorryDrive", "name": "LorryDrive", "components": [{"type": "ScreenControl", "fields": {"type": "Track", "ScreenMode": "DRIVEMODE"}}]},
    {"id": "work", "name": "Work", "components": [{"type": "ScreenControl", "fields": {"type": "СoncretePump", "ScreenMode": "WORKMODE"}}]},
    {"id": "drive", "name": "Drive", "components": [{"type": "ScreenControl", "fields": {"type": "СoncretePump", "ScreenMode": "DRIVEMODE"}}]},
    {"id": "pause", "name": "Pause", "components": [{"type": "Screen", "fields": {"screenPauseGame": true}}]},
    {"id": "boomLever", "name": "BoomLever", "components": [{"type": "Scrollbar", "fields": {"value": 0.5}}]},
    {"name": "Lorry", "position": [20, 0, 0], "components": [{"type": "Vehicle", "fields": {"carType": "Track"}}]},
    {"id": "pour", "name": "Pour", "position": [0, 0, 0], "components": [
        {"type": "BoxCollider", "fields": {"size": [2, 0.2, 2]}},
        {"type": "MeshRenderer", "enabled": false},
        {"type": "AsphaltZoneToPump", "fields": {"zoneModel": "marker"}}],
     "children": [{"id": "marker", "name": "Marker"}]},
    {"name": "Pump", "position": [0, 6, -3], "components": [
        {"type": "Vehicle", "fields": {"carType": "СoncretePump"}},
        {"type": "PumpController", "fields": {
            "tower": "tower", "concreteSpray": "spray", "concreteHose": "hose", "hoseEnd": "end",
            "speedTower": 20, "speedHose": 5, "hydraulicSound": "noise",
            "armsInputs": [{"arm": "boom", "parent": "tower", "input": "boomLever",
                            "minAngle": -30, "maxAngle": 30, "speed": 10}]}}],
     "children": [
        {"id": "noise", "name": "Noise", "components": [{"type": "AudioSource", "fields": {
            "clip": "sounds/hydraulics_loop.wav", "loop": true, "playOnAwake": false}}]},
        {"id": "spray", "name": "Spray", "active": false},
        {"id": "tower", "name": "Tower", "children": [
            {"id": "boom", "name": "Boom", "children": [
                {"id": "hose", "name": "Hose", "position": [0, 0, 3], "rotation": [0, 0, 90], "children": [
                    {"id": "end", "name": "HoseEnd", "position": [0, -2, 0]}]}]}]}]}]})";

// Runs a concrete pump through its boom lever, slewing axis, hose and spray buttons and control
// screens, and checks movement, sound, pouring and parking. SetUp makes the pump the player's
// current vehicle, because the buttons act on it under that condition. Pouring needs both buttons:
// the hose must hang down and the spray must be on before a ray from the hose end adds time to the
// zone below. The rig starts in work mode, and tests switch screens to see what carries on
// elsewhere.
class Pump : public gw::test::MachineRig {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(loadRig(kSite));
        pump = w->findFirst<PumpController>();
        players = w->findFirst<PlayerController>();
        players->currentCar = pump->object().getComponent<Vehicle>();
        zone = w->findFirst<AsphaltZoneToPump>();
    }
    bool noise() { return w->findObject("Noise")->getComponent<gw::AudioSource>()->isPlaying(); }
    // Euler angles are read in the range 0 to 360, so a boom 10 degrees below level would show as
    // 350; the signed form gives -10, which can be compared with the bounds.
    float boomPitch() { return signedAngle(node("Boom").localEulerAngles().x); }
    // Degrees between the hose and its hanging pose.
    float hoseFromHanging() {
        // Uses the world rotation: the hose has to hang straight whatever its boom and tower do,
        // while its resting pose is a local one.
        return gw::angleBetween(node("Hose").rotation(), gw::eulerToQuat({0.0f, -1.0f, 0.0f}));
    }
    // The button is a temporary outside the scene, so the click reaches the pump without an object
    // of its own. A second call switches the hose back.
    void hoseButton() { ConcreteHoseButton().Click(); }
    void sprayButton() { ConcreteSprayButton().Click(); }

    PumpController* pump = nullptr;
    PlayerController* players = nullptr;
    AsphaltZoneToPump* zone = nullptr;
};

// A lever at 0.99 does nothing; the segment moves at the very ends, by 10 degrees in the second.
// In the last case contact forbids moving up, so the pitch stays 0, yet the noise plays because
// the lever still asks for work.
TEST_F(Pump, ASegmentMovesOnlyAtTheLeverEndsAndABlockedOneStillCountsAsWork) {
    // lever value, canMoveUp, pitch after one second, hydraulic noise
    const struct {
        float value;
        bool canMoveUp;
        float pitch;
        bool noise;
    } cases[] = {{0.5f, true, 0.0f, false},
                 {0.99f, true, 0.0f, false},
                 {1.0f, true, 10.0f, true},
                 {0.0f, true, -10.0f, true},
                 {1.0f, false, 0.0f, true}};
    for (const auto& c : cases) {
        // Each case starts level again; otherwise the 10 degrees of the third case would add to
        // the fourth.
        node("Boom").setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        pump->armsInputs[0].canMoveUp = c.canMoveUp;
        lever("BoomLever").setValue(c.value);
        w.run(1.0f);
        EXPECT_NEAR(boomPitch(), c.pitch, 0.05f) << "lever at " << c.value;
        EXPECT_EQ(noise(), c.noise) << "lever at " << c.value;
    }
}

TEST_F(Pump, ASegmentNeverLeavesItsBoundsAndABlockedStepSilencesTheBoom) {
    lever("BoomLever").setValue(1.0f);
    // 2.9 s bring the boom to about 29 degrees, just short of the bound, so it is still moving and
    // heard.
    w.run(2.9f);
    EXPECT_TRUE(noise());
    w.run(2.0f);
    EXPECT_LE(boomPitch(), 30.0f + 1e-3f) << "the step past the bound is undone";
    // An undone step leaves the boom less than one step short of the bound. At 10 degrees/s and 60
    // frames a second a step is about 0.17 degrees, so 29.7 leaves room for it.
    EXPECT_GT(boomPitch(), 29.7f);
    EXPECT_FALSE(noise()) << "pushing against a bound is silent";
    lever("BoomLever").setValue(0.0f);
    // The full way from 30 to -30 takes 6 s; the rest of the time pushes against the lower bound.
    w.run(8.0f);
    EXPECT_GE(boomPitch(), -30.0f - 1e-3f);
    EXPECT_LT(boomPitch(), -29.7f);
}

TEST_F(Pump, OnlyTheContactInTheLeversDirectionBlocksAndTheEndOfContactFreesBoth) {
    gw::SceneObject* boom = w->findObject("Boom");
    ArmInput& segment = pump->armsInputs[0];
    lever("BoomLever").setValue(0.5f);
    // The lever's position at the moment of contact decides which direction is blocked. No frame
    // runs between setting the lever and the call, so the flags change in the call itself.
    pump->OnCollisionDetected(boom);
    EXPECT_TRUE(segment.canMoveUp && segment.canMoveDown) << "a lever at rest blocks nothing";
    lever("BoomLever").setValue(0.0f);
    pump->OnCollisionDetected(boom);
    EXPECT_TRUE(segment.canMoveUp);
    EXPECT_FALSE(segment.canMoveDown);
    pump->OnCollisionDetected(w->findObject("Tower"));  // not a segment: ignored
    // The lever is still at 0 here: the end of contact frees both directions without asking where
    // it points.
    pump->OnCollisionFinished(boom);
    EXPECT_TRUE(segment.canMoveUp && segment.canMoveDown);
}

TEST_F(Pump, TheStickSlewsTheTowerInBothModesButNotUnderPause) {
    // The stick stays held to the end. At 20 degrees/s the work screen gives 20 degrees and half a
    // second of the drive screen 10 more.
    w.setAxis("ConcretePumpHorizontal", 1.0f);
    w.run(1.0f);
    EXPECT_NEAR(node("Tower").eulerAngles().y, 20.0f, 0.05f);
    show("Drive");
    w.run(0.5f);
    EXPECT_NEAR(node("Tower").eulerAngles().y, 30.0f, 0.05f);
    EXPECT_TRUE(noise()) << "the boom moving under the drive screen is heard too";
    show("LorryDrive");
    w.run(0.5f);
    EXPECT_FALSE(noise()) << "another machine's screen silences the pump";
    show("Pause");
    w.run(0.5f);
    // Still 30: neither the half second under the lorry's screen nor the one under pause added its
    // 10 degrees.
    EXPECT_NEAR(node("Tower").eulerAngles().y, 30.0f, 0.05f);
}

TEST_F(Pump, SprayWithTheHoseUpPoursNothingUntilTheHoseIsLowered) {
    sprayButton();
    // The spray starts inactive and the search passes over inactive objects, so finding it means
    // that it was switched on. The marker is checked the same way below.
    EXPECT_TRUE(w->findObject("Spray")) << "the spray shows at once";
    w.run(1.0f);
    EXPECT_EQ(zone->timer, 0.0f) << "the hose at rest sends nothing";

    hoseButton();
    // The spray is still on from before, so pouring begins as soon as the hose hangs, and one
    // second is enough for both.
    w.run(1.0f);
    EXPECT_LT(hoseFromHanging(), 1.0f) << "the hose hangs down";
    EXPECT_FALSE(w->findObject("Marker")) << "poured: the marker goes";
    EXPECT_TRUE(w->findObject("Pour")->getComponent<gw::MeshRenderer>()->enabled());
    EXPECT_FALSE(w->findObject("Pour")->getComponent<gw::Collider>()->enabled())
        << "no later ray hits it";

    hoseButton();
    w.run(2.0f);
    EXPECT_LT(gw::angleBetween(node("Hose").localRotation(), gw::eulerToQuat({0.0f, 0.0f, 90.0f})),
              1.0f)
        << "pressed twice, the hose returns to rest";
}

// The first pour gives about 0.16 s, too little to finish the zone; the second takes the sum past
// what it needs. A timer that restarted with each pour would leave the marker standing.
TEST_F(Pump, PourTimeAddsUpOverSeparatePours) {
    hoseButton();
    w.run(1.0f);  // hanging, spray off
    sprayButton();
    w.run(0.15f);
    sprayButton();
    // The spray is off, so this half second must add nothing, though the hose still points at the
    // zone.
    w.run(0.5f);
    // Eight steps of 0.02 s make 0.16. The margin of 0.011 is smaller than a step, so seven or
    // nine steps would fail.
    EXPECT_NEAR(zone->timer, 0.16f, 0.011f) << "whole steps of 0.02 s while spraying";
    EXPECT_TRUE(w->findObject("Marker")) << "not yet poured";
    sprayButton();
    w.run(0.15f);
    EXPECT_FALSE(w->findObject("Marker")) << "the second pour completes it";
}

TEST_F(Pump, ARayThatMeetsNothingWithinReachSendsNothing) {
    // The hose end hangs 2 m below the pump's origin, at kPourReach + 4 above the ground. The
    // zone's top is at 0.1, so it lies 3.9 m beyond the ray's reach.
    node("Pump").setPosition({0.0f, PumpController::kPourReach + 6.0f, -3.0f});
    hoseButton();
    sprayButton();
    w.run(1.0f);
    EXPECT_EQ(zone->timer, 0.0f);
}

TEST_F(Pump, ParkedForWorkTheTruckIsLetGoByItsOwnDriveScreen) {
    auto& body = pump->object().addComponent<gw::Rigidbody>();
    // Nothing holds the pump up at a height of 6 m; with gravity on it would fall and not count as
    // standing still.
    body.setUseGravity(false);
    w.run(0.1f);
    EXPECT_TRUE(body.isKinematic()) << "standing still at work, the truck is parked";
    show("Drive");
    w.run(0.1f);
    EXPECT_FALSE(body.isKinematic()) << "back in drive mode it drives off the stand";
}

TEST_F(Pump, StillRollingAtWorkTheTruckBrakesUntilParked) {
    auto& body = pump->object().addComponent<gw::Rigidbody>();
    body.setUseGravity(false);
    auto& physics = pump->object().addComponent<gw::VehiclePhysics>();
    body.setVelocity({0.0f, 0.0f, 3.0f});
    w.frame();
    EXPECT_TRUE(physics.handbrakePressed()) << "rolling at 3 m/s when work mode came";
    // Stopped by hand: the test is about the switch from braking to parking, not about how well
    // the brake works.
    body.setVelocity({0.0f, 0.0f, 0.0f});
    w.run(0.1f);
    ASSERT_TRUE(body.isKinematic());
    EXPECT_FALSE(physics.handbrakePressed()) << "parked, the brake is let go";
    show("Drive");
    // The same 3 m/s as at the start, so the changed screen accounts for the different result.
    body.setVelocity({0.0f, 0.0f, 3.0f});
    w.run(0.1f);
    EXPECT_FALSE(physics.handbrakePressed()) << "driving, the brake is the player's";
}

TEST_F(Pump, TheButtonsDoNothingWhileAnotherVehicleIsDriven) {
    // The pump is still in the scene, so what stops the clicks is the player's current vehicle.
    players->currentCar = w->findObject("Lorry")->getComponent<Vehicle>();
    hoseButton();
    sprayButton();
    EXPECT_FALSE(pump->hoseLiftDown);
    EXPECT_FALSE(pump->concreteClicked);
    EXPECT_FALSE(w->findObject("Spray"));
}

// The hose button looks pressed while the hose is down, also after the player comes back.
TEST_F(Pump, TheHoseAndSprayButtonsShowWhetherTheyAreOn) {
    // button, whether it is the spray button
    const struct {
        const char* name;
        bool spray;
    } cases[] = {{"HoseButton", false}, {"SprayButton", true}};
    const gw::Color own{1.0f, 0.72f, 0.1f, 1.0f};
    for (const auto& c : cases) {
        gw::SceneObject& shown = w.spawn(c.name);
        gw::Image& image = shown.addComponent<gw::Image>();
        image.color = own;
        // Exactly one of the two pointers is set in a case, which lets the lines below choose by
        // testing hose alone. The lit colour is read from the component, so a new tint needs no
        // change here.
        auto* hose = c.spray ? nullptr : &shown.addComponent<ConcreteHoseButton>();
        auto* spray = c.spray ? &shown.addComponent<ConcreteSprayButton>() : nullptr;
        const gw::Color on = hose ? hose->loweredColor : spray->sprayingColor;
        auto press = [&] { hose ? hose->Click() : spray->Click(); };
        w.run(0.1f);
        EXPECT_EQ(image.color, own) << c.name << ": off";

        press();
        w.run(0.1f);
        EXPECT_EQ(image.color, on) << c.name << ": on";

        // The pump's own state is left alone: its hose or spray stays on while the button shows
        // the plain colour, which is why the colour returns without another press.
        players->currentCar = w->findObject("Lorry")->getComponent<Vehicle>();
        w.run(0.1f);
        EXPECT_EQ(image.color, own) << c.name << ": another machine driven";
        players->currentCar = pump->object().getComponent<Vehicle>();
        w.run(0.1f);
        EXPECT_EQ(image.color, on) << c.name << ": back at the pump, still on";

        // Also leaves the pump switched off for the next case, which expects to begin that way.
        press();
        w.run(0.1f);
        EXPECT_EQ(image.color, own) << c.name << ": off again";
    }
}

}  // namespace
