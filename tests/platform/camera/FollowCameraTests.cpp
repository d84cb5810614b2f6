// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/camera/FollowCamera.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/camera/CameraFacilities.h"
#include "platform/core/Math.h"
#include "support/TestWorld.h"
#include "support/Tolerance.h"

namespace {

using gw::test::near;
using gw::test::TestWorld;

// Degrees between the camera's horizontal offset from the target and straight behind it.
float angleOffBehind(const gw::Node& camera, const gw::Node& target) {
    glm::vec3 offset = camera.position() - target.position();
    glm::vec3 behind = -target.forward();
    // Dropping the vertical part leaves a pure heading comparison. With the camera 8 behind and 4
    // above, the full offset would read about 27 degrees off even when it is exactly behind.
    offset.y = behind.y = 0.0f;
    return gw::angleBetween(offset, behind);
}

// Every test starts from a car at (10, 0, 5) heading +X and a camera that has not been placed yet.
// The tests call Init() themselves, so each can change the target, the log capture or the camera
// position before the first placement.
class FollowCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        gw::registerCameraFacilities();
        camera.setTag("MainCamera");
        follow.target = &car;
        car.node().setPosition({10, 0, 5});
        car.node().setEulerAngles({0, 90, 0});  // heading +X
    }
    // The camera must aim at the point heightOffset above the target.
    void expectAimedAtTarget(const char* why) {
        // The offset is read from the component at the time of the call, so the check also holds
        // for tests that change heightOffset while running.
        const glm::vec3 aim = car.node().position() + glm::vec3(0, follow.heightOffset, 0);
        EXPECT_LT(gw::angleBetween(camera.node().forward(), aim - camera.node().position()), 0.05f)
            << why;
    }

    // The order of these members matters: the objects are spawned from the world and the component
    // is added to the camera object, so each initialiser needs the ones above it.
    TestWorld w;
    gw::SceneObject& car = w.spawn("Car");
    gw::SceneObject& camera = w.spawn("Camera");
    gw::FollowCamera& follow = camera.addComponent<gw::FollowCamera>();
};

TEST_F(FollowCameraTest, InitSnapsStraightBehindAndAbove) {
    follow.Init();
    // Heading +X, behind means a smaller x: 10 - 8 = 2. The height of 4 is added to the car's y of
    // 0, and z stays at 5.
    EXPECT_TRUE(near(camera.node().position(), {10 - 8, 4, 5}, 1e-4f))
        << "distance behind, height above";
    expectAimedAtTarget("aims at the raised target point");
}

TEST_F(FollowCameraTest, TrailsATargetDrivingAndTurning) {
    follow.Init();
    w.frame();
    // Drive along +X at 10 m/s, then turn to +Z and drive on.
    for (int i = 0; i < 60; ++i) {
        // Without a space argument the move is along the car's own axes, so local +Z is its
        // forward direction and x is what grows here.
        car.node().translate({0, 0, 10 * TestWorld::frameSeconds});
        w.frame();
        EXPECT_LT(angleOffBehind(camera.node(), car.node()), 0.05f) << "straight line, frame " << i;
    }
    // The whole offset is compared, so a camera that trailed further back with speed would fail
    // here although its angle is right.
    EXPECT_TRUE(near(camera.node().position(), car.node().position() + glm::vec3(-8, 4, 0), 1e-3f))
        << "kept behind a target moving straight";

    // The yaw drops from 90 to 0 in one step, so the place straight behind the car jumps by 90
    // degrees while the camera is still on the old side.
    car.node().setEulerAngles({0, 0, 0});
    w.frame();
    const float afterOneFrame = angleOffBehind(camera.node(), car.node());
    EXPECT_GT(afterOneFrame, 80.0f) << "the heading eases round, it does not snap";
    EXPECT_LT(afterOneFrame, 89.9f) << "but it has started to turn";
    for (int i = 0; i < 180; ++i) {
        car.node().translate({0, 0, 10 * TestWorld::frameSeconds});
        w.frame();
        expectAimedAtTarget("aims at the target every frame");
    }
    EXPECT_LT(angleOffBehind(camera.node(), car.node()), 1.0f) << "behind again after 3 s";
    // Only the horizontal part is measured, because the camera also sits above the car and the
    // full length would exceed the distance setting.
    glm::vec3 flat = camera.node().position() - car.node().position();
    flat.y = 0;
    EXPECT_NEAR(glm::length(flat), follow.distance, 1e-3f) << "distance held while turning";
}

TEST_F(FollowCameraTest, KeepsABendingVehicleFramedWithoutSwingingPastIt) {
    // frames per second: a bend of 90 degrees at 45 degrees a second and 15 m/s, then straight
    for (const float fps : {60.0f, 20.0f, 8.0f, 4.0f}) {
        // The car and camera are shared by all the frame rates. Resetting the car and calling
        // Init() again puts the camera straight behind, so no lag carries over from the previous
        // rate.
        car.node().setPosition({0, 0, 0});
        car.node().setEulerAngles({0, 0, 0});
        follow.Init();
        const float dt = 1.0f / fps;
        float worstLag = 0.0f;
        float worstOvershoot = 0.0f;
        // Seven seconds make one second straight, two seconds of bend and four seconds straight,
        // which leaves time for an overshoot to show after the bend ends.
        for (int i = 0; i < static_cast<int>(7.0f * fps); ++i) {
            const float t = static_cast<float>(i) * dt;
            // At 4 fps the bend covers the frames at t = 1.0 to 2.75, which is 8 frames of 45 *
            // 0.25 = 11.25 degrees, 90 in all.
            if (t >= 1.0f && t < 3.0f)
                car.node().setEulerAngles({0, car.node().eulerAngles().y + 45.0f * dt, 0});
            car.node().translate({0, 0, 15.0f * dt});
            w.frame(dt);
            // Positive: the camera lags the turn to the right; negative: it has swung past.
            glm::vec3 seen = car.node().position() - camera.node().position();
            // The arguments are x then z because yaw 0 faces +Z and yaw 90 faces +X.
            const float cameraHeading = glm::degrees(std::atan2(seen.x, seen.z));
            // The remainder brings the difference into -180 to 180, so a yaw read as 359 against a
            // camera heading of 0 counts as -1 and not as 359. A yaw of 90 seen from a heading of
            // 70 is a lag of 20.
            const float lag = std::remainder(car.node().eulerAngles().y - cameraHeading, 360.0f);
            worstLag = std::max(worstLag, lag);
            worstOvershoot = std::max(worstOvershoot, -lag);
        }
        EXPECT_LT(worstLag, 30.0f) << fps << " fps: the vehicle stays in front of the camera";
        EXPECT_LT(worstOvershoot, 1.0f) << fps << " fps: the camera never turns past it";
    }
}

TEST_F(FollowCameraTest, HeightEasesTowardsTheTargetsHeight) {
    follow.Init();
    // The car rises from 0 to 10, so the camera's goal moves from 4 to 14. One frame must land
    // strictly between the two.
    car.node().translate({0, 10, 0}, gw::Space::World);
    w.frame();
    const float y = camera.node().position().y;
    EXPECT_GT(y, 4.0f) << "started to rise";
    EXPECT_LT(y, 14.0f) << "did not jump";
    w.run(5.0f);
    EXPECT_NEAR(camera.node().position().y, 14.0f, 0.01f) << "settles at target + height";
}

TEST_F(FollowCameraTest, HeightSettingsTakeEffectWhileRunning) {
    follow.Init();
    // The car stands at y = 0, so the camera's final height equals this setting.
    follow.height = 40;
    follow.heightOffset = 2;
    w.run(5.0f);
    EXPECT_NEAR(camera.node().position().y, 40.0f, 0.01f) << "new height reached";
    expectAimedAtTarget("aims at the new offset");
}

TEST_F(FollowCameraTest, HoldsStillWhileTimeIsStopped) {
    follow.Init();
    w->setTimeScale(0.0f);
    car.node().setEulerAngles({0, 0, 0});
    car.node().translate({0, 5, 0}, gw::Space::World);
    // Taken after the car has moved, but no frame has run since, so this is still the position
    // that Init() gave.
    const glm::vec3 before = camera.node().position();
    w.frames(30);
    EXPECT_NEAR(camera.node().position().y, before.y, 1e-4f) << "no easing without game time";
    // The car turned from yaw 90 to 0 while the camera kept its place, so the angle must stay at
    // the full 90 degrees.
    EXPECT_GT(angleOffBehind(camera.node(), car.node()), 89.9f) << "heading held";
}

TEST_F(FollowCameraTest, DisabledCameraStaysPut) {
    follow.Init();
    follow.setEnabled(false);
    const glm::vec3 before = camera.node().position();
    car.node().translate({0, 0, 20});
    w.frames(10);
    EXPECT_TRUE(near(camera.node().position(), before, 1e-5f)) << "not moved while disabled";
}

TEST_F(FollowCameraTest, MissingTargetIsReportedOnceAndNothingMoves) {
    gw::LogCapture log;
    follow.target.reset();
    camera.node().setPosition({1, 2, 3});
    follow.Init();
    EXPECT_TRUE(log.contains(gw::LogLevel::Error, "FollowCamera on Camera: no target to follow"));
    // Init() has made its own report by now. Clearing it means the count below covers only the
    // five frames, which together may add a single line.
    log.clear();
    w.frames(5);
    EXPECT_EQ(log.lines().size(), 1u) << "one report, not one per frame";
    EXPECT_TRUE(near(camera.node().position(), {1, 2, 3}, 0.0f)) << "camera untouched";

    // Init() is not called again: setting the target is enough for the next frame to pick it up.
    follow.target = &car;
    w.frame();
    EXPECT_LT(angleOffBehind(camera.node(), car.node()), 90.0f) << "follows once a target is set";
}

TEST_F(FollowCameraTest, DestroyedTargetCountsAsNone) {
    follow.Init();
    gw::LogCapture log;
    w->destroy(car);
    // destroy() takes effect at the end of a frame, so at least one frame must pass before the
    // target reference is empty and a later one can report it.
    w.frames(3);
    EXPECT_FALSE(follow.target.exists());
    EXPECT_TRUE(log.contains(gw::LogLevel::Error, "no target to follow"));
}

}  // namespace
