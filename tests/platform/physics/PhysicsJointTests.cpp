// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/PhysicsJoint.h"

#include <memory>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "PhysicsTestSupport.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace gw {
namespace {

using test::kStep;
using test::run;

// A 1 m box on a body of its own.
struct Block {
    Block(PhysicsWorld& world, glm::vec3 at, float mass = 1.0f)
        : body(world, BodySettings{.position = at, .mass = mass}),
          collider(world, ColliderSettings{.shape = BoxShape{{1, 1, 1}}, .body = &body}) {}
    // Rotates before it translates, because local is measured along the body's own turned axes. An
    // unturned body at (2, 5, 0) takes (-2, 0, 0) to (0, 5, 0).
    glm::vec3 pointOf(glm::vec3 local) const { return body.position() + body.rotation() * local; }

    // Has to stay ahead of collider: members are built in declaration order and torn down in
    // reverse, so the collider gets a finished body and goes before it does.
    PhysicsBody body;
    PhysicsCollider collider;
};

TEST(PhysicsJoint, HingeSwingsAboutItsAxisAndKeepsItsAnchor) {
    PhysicsWorld world;
    Block pendulum(world, {2, 5, 0});
    // Hinged at the world point (0, 5, 0), turning about z.
    PhysicsJoint hinge(world, JointSettings{.type = JointType::Hinge,
                                            .body = &pendulum.body,
                                            .anchor = {-2, 0, 0},
                                            .axis = {0, 0, 3}});
    // With no connected body the connected anchor is a world point, worked out from the body's
    // pose at creation: (2, 5, 0) + (-2, 0, 0).
    EXPECT_NEAR(glm::distance(hinge.connectedAnchor(), glm::vec3(0, 5, 0)), 0.0f, 1e-5f);
    float lowest = 5.0f;
    for (int i = 0; i < 100; ++i) {
        world.step(kStep);
        lowest = std::min(lowest, pendulum.body.position().y);
        ASSERT_LT(glm::distance(pendulum.pointOf({-2, 0, 0}), glm::vec3(0, 5, 0)), 0.02f)
            << "the anchor stays on the hinge, step " << i;
        // A turn about z leaves the body's z axis at (0, 0, 1) in the world. The limit of 0.999
        // allows a tilt of about 2.6 degrees.
        const glm::vec3 axis = pendulum.body.rotation() * glm::vec3(0, 0, 1);
        ASSERT_GT(axis.z, 0.999f) << "turns about z only, step " << i;
    }
    // The centre rides a 2 m arm around y = 5, so the bottom of the swing is y = 3.
    EXPECT_LT(lowest, 3.2f) << "it swung down";
}

TEST(PhysicsJoint, FixedJointHoldsABodyUpAgainstGravity) {
    PhysicsWorld world;
    Block held(world, {0, 5, 0}, 50.0f);
    PhysicsJoint weld(world, JointSettings{.body = &held.body, .anchor = {0, 0.5f, 0}});
    run(world, 2.0f);
    EXPECT_LT(glm::distance(held.body.position(), glm::vec3(0, 5, 0)), 0.01f);
    // w is the cosine of half the turn, and q and -q are the same rotation, so the sign is dropped
    // before comparing with 1.
    EXPECT_NEAR(std::abs(held.body.rotation().w), 1.0f, 1e-3f);
}

TEST(PhysicsJoint, FixedJointCarriesACargoWithItsBody) {
    PhysicsWorld world;
    PhysicsCollider ground(
        world, ColliderSettings{.shape = BoxShape{{30, 2, 30}}, .position = {0, -1, 0}});
    Block hook(world, {0, 4, 0}, 10.0f);
    // The hook's underside is at 3.5 and the cargo's top at 3.4, so the joint holds them and not
    // contact. The pair falls about 1.2 m in 0.5 s, less than the 2.4 m below the cargo.
    Block cargo(world, {0, 2.9f, 0}, 5.0f);
    PhysicsJoint weld(world, JointSettings{.body = &cargo.body, .connectedBody = &hook.body});
    // Measured along the hook's own axes, so the pair may turn together without that counting as
    // drift.
    auto offsetFromHook = [&] {
        return glm::inverse(hook.body.rotation()) * (cargo.body.position() - hook.body.position());
    };
    const glm::vec3 offset = offsetFromHook();
    hook.body.setVelocity({3, 0, 0});
    run(world, 0.5f);
    // Only the hook was given speed. Its 10 kg at 3 m/s, shared with 5 kg of cargo, makes about 2
    // m/s, or 1 m in this time.
    EXPECT_GT(hook.body.position().x, 0.5f);
    EXPECT_LT(glm::distance(offsetFromHook(), offset), 0.02f) << "the pair moves as one";
    const glm::quat relative = glm::inverse(hook.body.rotation()) * cargo.body.rotation();
    EXPECT_NEAR(std::abs(relative.w), 1.0f, 1e-3f);
}

TEST(PhysicsJoint, MovingTheConnectedAnchorPullsTheBodyAlong) {
    PhysicsWorld world;
    Block held(world, {0, 5, 0});
    PhysicsJoint weld(world, JointSettings{.body = &held.body});
    weld.setConnectedAnchor({1, 5, 0});
    run(world, 1.0f);
    EXPECT_LT(glm::distance(held.body.position(), glm::vec3(1, 5, 0)), 0.02f);

    // Like a rope joint paid out along the connected body's own axis.
    Block drum(world, {0, 20, 0});
    drum.body.setKinematic(true);
    Block bone(world, {0, 18, 0});
    PhysicsJoint rope(world, JointSettings{.type = JointType::Hinge,
                                           .body = &bone.body,
                                           .connectedBody = &drum.body,
                                           .anchor = {0, 0.5f, 0},
                                           .axis = {0, 0, 1}});
    // The bone's anchor is at world y = 18.5, which is -1.5 seen from the drum at 20. Paying out 1
    // m lowers it to 17.5, and the bone's centre hangs 0.5 m below that, at 17.
    EXPECT_NEAR(glm::distance(rope.connectedAnchor(), glm::vec3(0, -1.5f, 0)), 0.0f, 1e-5f);
    rope.setConnectedAnchor(rope.connectedAnchor() + glm::vec3(0, -1, 0));
    run(world, 1.0f);
    EXPECT_NEAR(bone.body.position().y, 17.0f, 0.05f);
}

TEST(PhysicsJoint, JointLetsGoWhenABodyIsDestroyed) {
    PhysicsWorld world;
    auto anchor = std::make_unique<Block>(world, glm::vec3(0, 6, 0));
    anchor->body.setKinematic(true);
    Block hanging(world, {0, 4.5f, 0});
    PhysicsJoint link(world, JointSettings{.body = &hanging.body, .connectedBody = &anchor->body});
    run(world, 0.5f);
    EXPECT_NEAR(hanging.body.position().y, 4.5f, 0.01f);

    anchor.reset();
    // Asked before the next step: the body's destruction itself must release the joint, which
    // lives on as an object.
    EXPECT_FALSE(link.isHolding());
    run(world, 0.5f);
    // Half a second of free fall is about 1.2 m, from 4.5 down to about 3.3.
    EXPECT_LT(hanging.body.position().y, 3.5f) << "falls once let go";
}

TEST(PhysicsJoint, JointWithoutABodyHoldsNothing) {
    PhysicsWorld world;
    PhysicsJoint joint(world, JointSettings{});
    EXPECT_FALSE(joint.isHolding());
    joint.setConnectedAnchor({1, 2, 3});
    EXPECT_EQ(joint.connectedAnchor(), glm::vec3(1, 2, 3));
}

// A load asleep on a kinematic carrier (a crane's rope top on its boom) wakes when the carrier
// is moved and goes along.
TEST(PhysicsJoint, ABodyAsleepOnAKinematicCarrierWakesWhenTheCarrierMoves) {
    PhysicsWorld world;
    Block carrier(world, {0, 5, 0});
    carrier.body.setKinematic(true);
    Block load(world, {0, 3, 0});
    PhysicsJoint rope(world, JointSettings{.type = JointType::Hinge,
                                           .body = &load.body,
                                           .connectedBody = &carrier.body,
                                           .anchor = {0, 2, 0},
                                           .axis = {0, 0, 1}});
    run(world, 4.0f);
    // An ASSERT, because waking up proves nothing if the load was still awake here.
    ASSERT_TRUE(load.body.isSleeping()) << "the load came to rest";
    for (int i = 1; i <= 50; ++i) {
        // 0.04 m per 0.02 s step is 2 m/s, and the carrier ends 2 m along.
        carrier.body.moveKinematic({0.04f * static_cast<float>(i), 5, 0}, glm::quat(1, 0, 0, 0));
        world.step(kStep);
    }
    world.step(kStep);
    EXPECT_FALSE(load.body.isSleeping());
    EXPECT_LT(glm::distance(load.pointOf({0, 2, 0}), carrier.body.position()), 0.05f)
        << "the load still hangs on its carrier";
    // Half the carrier's 2 m is enough, since the load may trail behind as it swings.
    EXPECT_GT(load.body.position().x, 1.0f) << "and went along with it";
}

}  // namespace
}  // namespace gw
