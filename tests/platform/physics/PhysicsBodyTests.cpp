// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/PhysicsBody.h"

#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "PhysicsTestSupport.h"
#include "platform/physics/PhysicsCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace gw {
namespace {

using test::kStep;
using test::run;

// glm's constructor takes w first, so this is no rotation.
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

// A world with a ground slab whose top is at y = 0 and one 1 m box on a body.
class PhysicsBodyTest : public ::testing::Test {
protected:
    // Declaration order matters: the world is built first and destroyed last, after the bodies and
    // colliders that refer to it. In the same way body comes before box, which points at it.
    PhysicsWorld world;
    // The slab is 2 m thick and centred at y = -1, which puts its top at 0.
    PhysicsCollider ground{
        world, ColliderSettings{.shape = BoxShape{{50, 2, 50}}, .position = {0, -1, 0}}};
    PhysicsBody body{world, BodySettings{.position = {0, 5, 0}}};
    PhysicsCollider box{world, ColliderSettings{.shape = BoxShape{{1, 1, 1}}, .body = &body}};
};

TEST_F(PhysicsBodyTest, FallsUnderGravityAndComesToRestOnTheGround) {
    run(world, 0.5f);
    // Free fall gives 5 - 1.23 = 3.77. The tolerance leaves room for the error of moving in fixed
    // steps.
    EXPECT_NEAR(body.position().y, 5.0f - 0.5f * 9.81f * 0.25f, 0.05f);
    EXPECT_NEAR(body.velocity().y, -9.81f * 0.5f, 0.05f);
    run(world, 3.0f);
    // The centre of a 1 m box rests half a metre above the ground.
    EXPECT_NEAR(body.position().y, 0.5f, 0.02f);
    EXPECT_LT(body.speed(), 0.01f);
}

TEST_F(PhysicsBodyTest, WithoutGravityItFloats) {
    body.setUseGravity(false);
    run(world, 1.0f);
    EXPECT_NEAR(body.position().y, 5.0f, 1e-4f);
    // The body is motionless by now, so turning gravity on must set it going again without a push.
    body.setUseGravity(true);
    run(world, 0.5f);
    EXPECT_LT(body.position().y, 4.0f);
}

TEST_F(PhysicsBodyTest, DragDecaysSpeedExponentially) {
    body.setUseGravity(false);
    body.setDrag(2.0f);
    body.setVelocity({10, 0, 0});
    run(world, 1.0f);
    // Drag 2 for one second leaves 10 · e^-2, about 1.35 m/s.
    EXPECT_NEAR(body.velocity().x, 10.0f * std::exp(-2.0f), 0.05f);
}

TEST_F(PhysicsBodyTest, ForcesActForOneStepAndImpulsesAtOnce) {
    body.setUseGravity(false);
    body.setMass(4.0f);
    body.addImpulse({8, 0, 0});
    // Read before any step, since an impulse changes the velocity at once while a force waits for
    // the next step.
    EXPECT_NEAR(body.velocity().x, 2.0f, 1e-5f) << "8 N·s on 4 kg";

    body.addForce({0, 40, 0});
    world.step(kStep);
    // 40 N on 4 kg for 0.02 s adds 0.2 m/s.
    EXPECT_NEAR(body.velocity().y, 40.0f / 4.0f * kStep, 1e-4f);
    world.step(kStep);
    EXPECT_NEAR(body.velocity().y, 40.0f / 4.0f * kStep, 1e-4f) << "the force is used up";
}

TEST_F(PhysicsBodyTest, PushOffCentreSpinsExceptAboutFrozenAxes) {
    body.setUseGravity(false);
    // The offset (0.5, 0.5, 0) crossed with a push along z gives a turning impulse of (0.5, -0.5,
    // 0), so the spin is about both x and y.
    body.addImpulseAtPosition({0, 0, 1}, body.position() + glm::vec3(0.5f, 0.5f, 0));
    const glm::vec3 spin = body.angularVelocity();
    EXPECT_GT(std::abs(spin.y), 1.0f);
    EXPECT_GT(std::abs(spin.x), 1.0f);

    body.setAngularVelocity({0, 0, 0});
    // The same push is repeated with only y frozen. Spin about x must survive, which shows that
    // the axes are frozen separately.
    body.setFreezeRotation({false, true, false});
    body.addImpulseAtPosition({0, 0, 1}, body.position() + glm::vec3(0.5f, 0.5f, 0));
    run(world, 0.2f);
    EXPECT_NEAR(body.angularVelocity().y, 0.0f, 1e-4f);
    EXPECT_GT(std::abs(body.angularVelocity().x), 1.0f);
}

TEST_F(PhysicsBodyTest, AngularVelocityIsInDegreesPerSecond) {
    body.setUseGravity(false);
    // Any angular drag would leave the turn short of 90 degrees.
    body.setAngularDrag(0.0f);
    body.setAngularVelocity({0, 90, 0});
    run(world, 1.0f);
    const glm::vec3 forward = body.rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1.0f, 0.01f) << "a quarter turn takes +z to +x";
}

TEST_F(PhysicsBodyTest, KinematicBodyHoldsItsPoseAndPushesDynamicBodies) {
    body.setKinematic(true);
    run(world, 1.0f);
    EXPECT_EQ(body.position().y, 5.0f) << "gravity leaves a kinematic body alone";

    PhysicsBody crate(world, BodySettings{.position = {3, 0.5f, 0}});
    PhysicsCollider crateBox(world, ColliderSettings{.shape = BoxShape{{1, 1, 1}}, .body = &crate});
    // Puts the body down at ground level beside the crate, without the sweep that moveKinematic
    // makes.
    body.setPose({0, 0.5f, 0}, kIdentity);
    for (int i = 1; i <= 50; ++i) {
        // Each call gives the pose to reach by the end of the next step, so call and step must
        // alternate. The velocity that pushes the crate comes from that distance.
        body.moveKinematic({0.05f * static_cast<float>(i), 0.5f, 0}, kIdentity);
        world.step(kStep);
    }
    EXPECT_NEAR(body.velocity().x, 2.5f, 1e-3f) << "moved 0.05 m per 0.02 s step";
    EXPECT_NEAR(body.position().x, 2.5f, 1e-4f);
    // The body ends with its front face at x = 3, so the crate's centre must have moved from 3 to
    // about 3.5.
    EXPECT_GT(crate.position().x, 3.3f) << "the crate was pushed along";
}

TEST_F(PhysicsBodyTest, TurningDynamicAgainFallsFromWhereItWasHeld) {
    // Falling first gives the body a speed of about 2.9 m/s, which becoming kinematic must discard
    // rather than keep for later.
    run(world, 0.3f);
    body.setKinematic(true);
    const float heldAt = body.position().y;
    run(world, 0.5f);
    EXPECT_EQ(body.position().y, heldAt);
    EXPECT_EQ(body.velocity(), glm::vec3(0.0f));

    body.setKinematic(false);
    EXPECT_EQ(body.velocity(), glm::vec3(0.0f)) << "starts from rest";
    run(world, 0.3f);
    // 0.3 s of free fall from rest covers about 0.44 m.
    EXPECT_LT(body.position().y, heldAt - 0.3f);
}

TEST_F(PhysicsBodyTest, RestingBodyFallsAsleepAndWakesWhenPushed) {
    // Long enough to fall, settle and then stay still until the body sleeps.
    run(world, 5.0f);
    EXPECT_TRUE(body.isSleeping());
    body.addImpulse({0, 5, 0});
    EXPECT_FALSE(body.isSleeping());
    world.step(kStep);
    EXPECT_GT(body.position().y, 0.55f);

    run(world, 5.0f);
    ASSERT_TRUE(body.isSleeping());
    // Both calls take effect at once, with no step in between.
    body.wakeUp();
    EXPECT_FALSE(body.isSleeping());
    body.sleep();
    EXPECT_TRUE(body.isSleeping());
}

TEST_F(PhysicsBodyTest, CentreOfMassMovesWithoutMovingTheBody) {
    body.setUseGravity(false);
    // A tilted body shows whether the offset of the centre is turned with it; unrotated, the
    // mistake would not show.
    const glm::quat turned = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1));
    body.setPose({1, 2, 3}, turned);
    body.setCenterOfMass({0, -0.4f, 0});
    EXPECT_NEAR(glm::distance(body.position(), glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
    // A quaternion and its negative are the same rotation, so only the size of the dot product
    // counts.
    EXPECT_NEAR(std::abs(glm::dot(body.rotation(), turned)), 1.0f, 1e-5f);

    // A push through the new centre of mass does not turn the body.
    body.addImpulseAtPosition({1, 0, 0}, body.position() + turned * glm::vec3(0, -0.4f, 0));
    // About the old centre this push would have had a lever arm and spun the body.
    EXPECT_NEAR(glm::length(body.angularVelocity()), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace gw
