// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "cameras/CameraOrbit.h"

#include <memory>

#include <gtest/gtest.h>

#include "cameras/CameraLevel.h"
#include "platform/core/Layers.h"
#include "platform/core/Math.h"
#include "platform/input/InputAxes.h"
#include "platform/input/PointerState.h"
#include "platform/physics/BoxCollider.h"
#include "support/TestWorld.h"
#include "support/Tolerance.h"

namespace {

using gw::test::near;
using gw::test::TestWorld;

// A camera orbiting a bare target, with the pointer and the touch axes set by the test. Each
// step() starts a new input frame (as the app's feeders do) and then runs one frame.
class OrbitTest : public ::testing::Test {
protected:
    // Drives an orbit camera through its input and reads its public fields and the camera's pose
    // after the steps. Input is set first; step() then runs the world's frame and only afterwards
    // begins the next input frame, so what is given before a step counts in it. Axis values set by
    // drag() stay until changed. Many of the tests turn on isFirstTap: a held frame acts only if
    // the flag is already clear, and idle axes set it again. The OrbitInit tests use the full
    // camera level instead, where Init reads the player's current vehicle.
    void SetUp() override {
        cameras_test::registerAll();
        w->setService(pointerService);
        w->setService(axesService);
        orbit.target = &centre;
        orbit.distance = 20;
        w.frame();
    }
    void step(float seconds = TestWorld::frameSeconds) {
        w.frame(seconds);
        pointer.beginFrame();
        axes.beginFrame();
    }
    void hold() { pointer.mouseButton(true, {400, 300}); }
    void drag(float horizontal, float vertical) {
        axes.setAxis("HorizontalTouch", horizontal);
        axes.setAxis("VerticalTouch", vertical);
    }

    // The order of these members matters: the world must exist before it can spawn the objects,
    // the services before the references to them, and the camera object before its orbit
    // component.
    TestWorld w;
    std::shared_ptr<gw::PointerState> pointerService = std::make_shared<gw::PointerState>();
    std::shared_ptr<gw::InputAxes> axesService = std::make_shared<gw::InputAxes>();
    gw::PointerState& pointer = *pointerService;
    gw::InputAxes& axes = *axesService;
    gw::SceneObject& centre = w.spawn("Centre");
    gw::SceneObject& camera = w.spawn("Camera");
    CameraOrbit& orbit = camera.addComponent<CameraOrbit>();
};

TEST_F(OrbitTest, DragTurnsByAFixedStepPerFrameFromTheSecondFrame) {
    hold();
    drag(0.5f, -1.0f);
    step();
    EXPECT_FLOAT_EQ(orbit.x, 0) << "the first held frame only clears isFirstTap";
    EXPECT_FLOAT_EQ(orbit.y, 0);
    step();
    // With these inputs a turning frame adds 0.5 * 250 * 0.02 = 2.5 to the yaw and 1 * 120 * 0.02
    // = 2.4 to the pitch. The 0.02 is fixed and does not follow the frame's length.
    EXPECT_FLOAT_EQ(orbit.x, 0.5f * 250 * 0.02f) << "yaw += xAxis * xSpeed * 0.02";
    EXPECT_FLOAT_EQ(orbit.y, 1.0f * 120 * 0.02f) << "pitch -= yAxis * ySpeed * 0.02";
    step(0.05f);
    EXPECT_FLOAT_EQ(orbit.x, 2 * 2.5f) << "a longer frame turns no further";
    EXPECT_FLOAT_EQ(orbit.xAxis, 0.5f);
    EXPECT_FLOAT_EQ(orbit.yAxis, -1.0f);
}

TEST_F(OrbitTest, DragHeldStillDoesNotTurnAndTheFirstMovingFrameIsIgnored) {
    hold();
    drag(0.05f, -0.1f);  // inside the idle band
    for (int i = 0; i < 10; ++i)
        step();
    EXPECT_FLOAT_EQ(orbit.x, 0) << "idle axes re-arm isFirstTap every frame";
    EXPECT_FLOAT_EQ(orbit.y, 0);
    drag(0.5f, 0.0f);
    step();
    EXPECT_FLOAT_EQ(orbit.x, 0) << "the frame the axes leave the band is still ignored";
    step();
    EXPECT_FLOAT_EQ(orbit.x, 2.5f) << "the next one turns";
}

TEST_F(OrbitTest, WithoutThePointerHeldTheAxesDoNothing) {
    drag(1.0f, 1.0f);
    for (int i = 0; i < 5; ++i)
        step();
    EXPECT_FLOAT_EQ(orbit.x, 0);
    EXPECT_FLOAT_EQ(orbit.y, 0);
}

TEST_F(OrbitTest, PitchStaysWithinTheDefaultLimitsOnceDragged) {
    hold();
    drag(0, -1);
    // At 2.4 a frame, 33 turns reach 79.2 and the 34th would give 81.6, so it is cut to 80. One
    // more frame goes to clearing isFirstTap, and 100 leave plenty at the limit. The way down
    // takes 36 turns for its 85 degrees.
    for (int i = 0; i < 100; ++i) {
        step();
        EXPECT_LE(orbit.y, 80.0f) << "frame " << i;
    }
    EXPECT_FLOAT_EQ(orbit.y, 80.0f) << "held at the highest pitch";
    drag(0, 1);
    for (int i = 0; i < 100; ++i) {
        step();
        EXPECT_GE(orbit.y, -5.0f) << "frame " << i;
    }
    EXPECT_FLOAT_EQ(orbit.y, -5.0f) << "held at the lowest pitch";
}

TEST_F(OrbitTest, ClampAngleWrapsOnceThenClamps) {
    struct Case {
        float y, min, max, want;
    };
    const Case cases[] = {
        // y      min     max    want
        {50, -5, 80, 50},         // inside
        {-400, -5, 80, -5},       // below -360: +360 gives -40, clamped up
        {370, -5, 80, 10},        // above 360: -360 gives 10
        {725, -5, 80, 80},        // wraps once only: 365, clamped down
        {-360, -720, 720, -360},  // exactly -360 is not wrapped
        {360, -720, 720, 360},    // nor exactly 360
        {-361, -720, 720, -1},   {361, -720, 720, 1},
        {-730, -720, 720, -370},  // below -360 then not above 360: -370 stays
        {40, 60, 30, 60},         // limits the wrong way round: the lowest wins, no crash
    };
    hold();
    for (const Case& c : cases) {
        // Cleared for each case because the idle axes set it again during the step, and a held
        // frame that finds it set skips the clamp. The zero axes add no turn, so a change in y
        // comes from the clamp alone.
        orbit.isFirstTap = false;
        orbit.y = c.y;
        orbit.yMinLimit = c.min;
        orbit.yMaxLimit = c.max;
        drag(0, 0);
        step();
        EXPECT_FLOAT_EQ(orbit.y, c.want) << "y " << c.y << " in [" << c.min << ", " << c.max << "]";
    }
}

TEST_F(OrbitTest, PinchMovesOutWhenClosingAndInWhenSpreading) {
    struct Case {
        float spanBefore, spanAfter, distanceChange;
    };
    const Case cases[] = {
        // span before  span after  distance change (m)
        {100, 80, 10},   // closing by 20 px: 10 further out
        {80, 100, -10},  // spreading: in
        {100, 100, 0},
    };
    for (const Case& c : cases) {
        pointer.touchDown(1, {300, 300});
        pointer.touchDown(2, {300 + c.spanBefore, 300});
        drag(0.5f, 0);  // a moving axis keeps isFirstTap clear from frame to frame
        // One frame with the fingers at rest clears isFirstTap and records the first span, so the
        // move below is the only change the next step sees.
        step();
        const float before = orbit.distance;
        const float yaw = orbit.x;
        pointer.touchMove(2, {300 + c.spanAfter, 300});
        step();
        // Half a metre for each pixel: a span going from 100 to 80 gives a difference of 20 and
        // moves the camera from 20 m out to 30 m.
        EXPECT_FLOAT_EQ(orbit.distance, before + c.distanceChange)
            << c.spanBefore << " -> " << c.spanAfter << " px";
        EXPECT_FLOAT_EQ(orbit.deltaMagnitudeDiff, c.spanBefore - c.spanAfter);
        EXPECT_FLOAT_EQ(orbit.x, yaw) << "two fingers do not drag";
        pointer.touchUp(1, {300, 300});
        pointer.touchUp(2, {300 + c.spanAfter, 300});
        // A step with both fingers up ends the pinch, so the next case's new span is not measured
        // against this one's.
        step();
        // Starting each case at 20 keeps the results, 30 and 10, within the 10 to 50 m range,
        // where the clamp does not alter them.
        orbit.distance = 20;
    }
}

TEST_F(OrbitTest, PinchNeedsAxisMovementOnTheFrameBefore) {
    pointer.touchDown(1, {300, 300});
    pointer.touchDown(2, {400, 300});
    // No axis is moved here, so isFirstTap is still set when the fingers close by 20 px, a move
    // that is worth 10 m in the test above.
    step();
    step();
    pointer.touchMove(2, {380, 300});
    step();
    EXPECT_FLOAT_EQ(orbit.distance, 20) << "idle axes re-armed isFirstTap: the pinch is lost";
}

TEST_F(OrbitTest, ThreeFingersChangeNothing) {
    pointer.touchDown(1, {300, 300});
    pointer.touchDown(2, {400, 300});
    pointer.touchDown(3, {500, 300});
    // Moving axes keep isFirstTap from being set again, so it cannot be the reason that the later
    // steps neither turn nor zoom.
    drag(1, 1);
    step();
    pointer.touchMove(2, {320, 300});
    step();
    step();
    EXPECT_FLOAT_EQ(orbit.distance, 20);
    EXPECT_FLOAT_EQ(orbit.x, 0);
    EXPECT_FLOAT_EQ(orbit.y, 0);
}

TEST_F(OrbitTest, DistanceIsClampedEveryFrame) {
    struct Case {
        float distance, want;
    };
    const Case cases[] = {{100, 50}, {3, 10}, {-4, 10}, {25, 25}};
    for (const Case& c : cases) {
        orbit.distance = c.distance;
        // The clamp needs no input: 100 comes down to 50, while 3 and even the negative distance
        // come up to 10.
        step();
        EXPECT_FLOAT_EQ(orbit.distance, c.want) << "from " << c.distance << ", pointer not held";
    }
}

TEST_F(OrbitTest, PlacesTheCameraOnTheOrbitLookingAtItsCentre) {
    centre.node().setPosition({1, 0, 1});
    orbit.x = 90;
    orbit.y = 30;
    orbit.distance = 10;
    step();
    // Pitch 30, yaw 90: forward (cos 30, -sin 30, 0); the camera sits 10 m back along it from
    // the centre, which is heightKoef above the target.
    EXPECT_TRUE(near(camera.node().position(), {1 - 10 * 0.8660254f, 2 + 5, 1}, 1e-4f))
        << "on the orbit";
    EXPECT_TRUE(near(camera.node().forward(), {0.8660254f, -0.5f, 0}, 1e-4f))
        << "facing the centre";
    // A tolerance of 0 asks for the very same value, not a close one.
    EXPECT_TRUE(near(orbit.position, camera.node().position(), 0)) << "position recorded";

    centre.node().setPosition({11, 0, 1});
    step();
    // The target moved 10 m along X and the angles did not change, so the camera goes the same 10
    // m, from about -7.66 to 2.34, at the same height.
    EXPECT_TRUE(near(camera.node().position(), {11 - 8.660254f, 7, 1}, 1e-4f))
        << "moves with the target";
}

TEST_F(OrbitTest, TheGroundBetweenTheCentreAndTheCameraStopsItShortOfTheGround) {
    // A bank of ground behind the target, its top 1.5 m up, from 5 m to 30 m behind.
    gw::SceneObject& bank = w.spawn("Bank");
    bank.setLayer(gw::Layers::nameToLayer("Ground"));
    bank.node().setPosition({0, 0, -17.5f});
    bank.addComponent<gw::BoxCollider>().setSize({40, 3, 25});
    w.frame(0.02f);
    orbit.y = -5;  // looking a little up: the orbit passes 2 m below the centre behind it
    step();
    // At the full 20 m the camera would be at a height of 2 - 20 * sin 5, about 0.26 m, inside the
    // bank. The ray falls to the bank's top at 1.5 m after 0.5 / sin 5, about 5.7 m, so a camera
    // stopped short of the ground is less than 7 m from the centre.
    const glm::vec3 at = camera.node().position();
    EXPECT_GT(at.y, 1.5f) << "above the bank's top, not inside it";
    EXPECT_LT(glm::distance(at, glm::vec3(0, 2, 0)), 7.0f) << "pulled in along the orbit ray";
    EXPECT_TRUE(
        near(camera.node().forward(), gw::eulerToQuat({-5, 0, 0}) * gw::axes::forward, 1e-4f))
        << "still facing the centre";
    EXPECT_FLOAT_EQ(orbit.distance, 20) << "the orbit's own distance stays for open ground";

    // With the bank gone the camera returns to 20 m by itself, which works only because the
    // shortening never touched orbit.distance.
    bank.setActive(false);
    step();
    EXPECT_NEAR(glm::distance(camera.node().position(), glm::vec3(0, 2, 0)), 20.0f, 1e-3f);
}

TEST_F(OrbitTest, TheMouseWheelZoomsTwoMetresANotch) {
    // notches (positive away from the user), distance after
    const struct { float notches, want; } cases[] = {{1, 18}, {-3, 26}, {-40, 50}};
    for (const auto& c : cases) {
        // Starting again from 20 also shows that notches count for one step only: -3 gives 26,
        // with nothing left of the notch before. The -40 would give 100 and is held at 50.
        orbit.distance = 20;
        pointer.mouseWheel(c.notches);
        step();
        EXPECT_FLOAT_EQ(orbit.distance, c.want) << c.notches << " notches, pointer not held";
    }
}

TEST_F(OrbitTest, WithoutTargetNothingMovesEvenWhileEnabled) {
    orbit.target.reset();
    camera.node().setPosition({5, 5, 5});
    hold();
    drag(1, 1);
    // Beyond the 50 m limit on purpose, so that a clamp would show. Without a target the frame's
    // work is skipped whole, drag and clamp included.
    orbit.distance = 100;
    for (int i = 0; i < 5; ++i)
        step();
    EXPECT_TRUE(near(camera.node().position(), {5, 5, 5}, 0)) << "camera untouched";
    EXPECT_FLOAT_EQ(orbit.x, 0);
    EXPECT_FLOAT_EQ(orbit.distance, 100) << "not even the distance clamp";
    EXPECT_TRUE(orbit.isFirstTap);
}

TEST_F(OrbitTest, DisabledOrbitLeavesTheCameraAlone) {
    orbit.setEnabled(false);
    // SetUp has already run a frame with the orbit enabled, so the camera is put somewhere the
    // orbit would not leave it.
    camera.node().setPosition({5, 5, 5});
    hold();
    drag(1, 1);
    for (int i = 0; i < 3; ++i)
        step();
    EXPECT_TRUE(near(camera.node().position(), {5, 5, 5}, 0)) << "camera untouched";
    EXPECT_FLOAT_EQ(orbit.x, 0) << "x persists while disabled";
}

TEST(Orbit, WithoutInputServicesItStillPlacesTheCamera) {
    cameras_test::registerAll();
    TestWorld w;
    gw::SceneObject& centre = w.spawn("Centre");
    gw::SceneObject& camera = w.spawn("Camera");
    CameraOrbit& orbit = camera.addComponent<CameraOrbit>();
    // No input services are set in this world. With both angles at 0 the camera comes out 10 m
    // back along Z and 2 m up, the height of the orbit's centre above its target.
    orbit.target = &centre;
    w.frames(3);
    EXPECT_TRUE(near(camera.node().position(), {0, 2, -10}, 1e-4f)) << "behind the centre, level";
}

TEST_F(OrbitTest, IdleAxesArmTheReturnToTheSavedViewAfterFiveSeconds) {
    drag(0.5f, 0);
    step();
    EXPECT_FALSE(orbit.isSetPositionNow) << "moving axes disarm it";
    EXPECT_TRUE(orbit.isCanSetPosition);
    // The pointer is never held in this test: the timer depends on the axes alone.
    drag(0, 0);
    step();
    EXPECT_FALSE(orbit.isCanSetPosition) << "the idle timer is running";
    // Stopping at 4.9 s and going on to 5.1 s leaves room on both sides of the limit for a timer
    // that advances by whole frames.
    w.run(4.9f);
    EXPECT_FALSE(orbit.isSetPositionNow);
    w.run(0.2f);
    EXPECT_TRUE(orbit.isSetPositionNow) << "armed 5 s after the axes went idle";
}

TEST_F(OrbitTest, SetPositionTurnsTowardsTheSavedViewAndTakesBackTheAngles) {
    gw::SceneObject& saved = w.spawn("CamStartPosition");
    saved.node().setEulerAngles({4, 0, 0});
    orbit.startPosition = &saved;
    orbit.target.reset();  // keep the frame step from placing the camera
    camera.node().setEulerAngles({-10, 0, 0});
    // The turn covers k times the frame's length, here one half. Half way from -10 to 4 is -3,
    // which a plain Euler reading would give as 357.
    orbit.k = 0.5f / TestWorld::frameSeconds;  // half way in one frame
    orbit.isSetPositionNow = false;
    orbit.SetPosition();
    EXPECT_LT(gw::angleBetween(camera.node().rotation(), gw::eulerToQuat({-10, 0, 0})), 1e-3f)
        << "only while armed";

    orbit.isSetPositionNow = true;
    orbit.SetPosition();
    EXPECT_NEAR(orbit.y, -3, 1e-3f) << "pitch read back about level, not as 357";
    EXPECT_NEAR(orbit.x, 0, 1e-3f);
}

// Init takes the current vehicle from the player controller.
using OrbitInit = cameras_test::CameraLevel;

TEST_F(OrbitInit, StartsFromTheVehiclesHeadingAboveItsPitch) {
    orbit->Init();
    EXPECT_EQ(orbit->playerTransform.get(), &object("Lorry"));
    EXPECT_EQ(orbit->transform.get(), camera);
    EXPECT_NEAR(orbit->x, 90, 1e-3f) << "the vehicle's yaw";
    // The lorry is level, so the pitch is 0 + 8 * 2 = 16.
    EXPECT_NEAR(orbit->y, 16, 1e-3f) << "its pitch + 8 x heightKoef";

    object("Lorry").node().setEulerAngles({-10, 90, 0});
    orbit->Init();
    EXPECT_NEAR(orbit->y, 350 + 16, 1e-3f) << "pitch read in [0, 360), not clamped by Init";
    orbit->setEnabled(true);
    follow->setEnabled(false);
    pointer.mouseButton(true, {1, 1});
    axes.setAxis("HorizontalTouch", 0.5f);
    // The first frame only clears isFirstTap. The second drags sideways, and its clamp also takes
    // the pitch from 366 to 6, inside the limits.
    w.frames(2);
    EXPECT_NEAR(orbit->y, 6, 1e-3f) << "the first drag wraps it back";
}

TEST_F(OrbitInit, KeepsOneSavedViewOnTheVehicleFilledASecondLater) {
    orbit->setEnabled(true);
    follow->setEnabled(false);
    orbit->Init();
    gw::SceneObject* saved = orbit->startPosition.get();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->name(), "CamStartPosition");
    EXPECT_EQ(saved->node().parent(), &object("Lorry").node());
    // The saved view exists as soon as Init returns but gets the camera's pose only a second
    // later, so the comparison has to wait for that.
    w.run(1.1f);
    EXPECT_LT(glm::distance(saved->node().position(), camera->node().position()), 1e-4f)
        << "holds the camera's pose";
    EXPECT_LT(gw::angleBetween(saved->node().rotation(), camera->node().rotation()), 0.05f);

    orbit->Init();
    orbit->Init();
    EXPECT_EQ(orbit->startPosition.get(), saved) << "one saved view, not one per Init";
    // The level gives the lorry three children, CamTarget, Cab and FrontWheel; the saved view is
    // the fourth. A second one would make five.
    EXPECT_EQ(object("Lorry").node().childCount(), 4);
}

TEST_F(OrbitInit, WithoutVehicleItSaysSoAndKeepsItsAngles) {
    gw::LogCapture log;
    player->currentCar.reset();
    // A mark that shows whether Init writes the yaw before it finds that there is no vehicle.
    orbit->x = 33;
    orbit->Init();
    EXPECT_TRUE(
        log.contains(gw::LogLevel::Error, "CameraOrbit on Main Camera: no current vehicle"));
    EXPECT_FLOAT_EQ(orbit->x, 33);
}

TEST_F(OrbitInit, CameraManagerHandsItTheFollowedNode) {
    manager->orbitDistance = 12;
    // With the target cleared, the one found below can only come from NextView. It is the node
    // that the level gives the follow camera.
    orbit->target.reset();
    manager->NextView();
    EXPECT_TRUE(orbit->enabled());
    EXPECT_EQ(orbit->target.get(), &object("CamTarget"));
    EXPECT_FLOAT_EQ(orbit->distance, 12);
}

}  // namespace
