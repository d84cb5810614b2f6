// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsSystem.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// Drives the physics components through whole simulated scenes rather than calling the solver
// directly. The fixture loads one scene afresh for each of its tests, and the tests then run the
// world for a time or a frame and compare three views of an object: its node, its Rigidbody and
// the PhysicsBody behind it. The ground's top lies at y = 0 (centre -1, height 2), so a crate with
// its centre at 0.5 has landed. Positions after a fall are compared with a tolerance, while values
// that are merely stored or held are compared exactly.
constexpr const char* kYard = R"({"objects": [
    {"name": "Ground", "position": [0, -1, 0], "components": [
        {"type": "BoxCollider", "fields": {"size": [40, 2, 40]}}]},
    {"name": "Crate", "position": [0, 5, 0], "components": [
        {"type": "Rigidbody", "fields": {"mass": 40, "drag": 0.5, "angularDrag": 2,
                                         "freezeRotationY": true, "centerOfMass": [0, -0.2, 0]}},
        {"type": "BoxCollider"}]},
    {"name": "Pusher", "position": [-5, 0.5, 0], "components": [
        {"type": "Rigidbody", "fields": {"isKinematic": true}},
        {"type": "BoxCollider", "fields": {"size": [1, 1, 3]}}]}]})";

class RigidbodyTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.load(kYard);
        crate_ = w->findObject("Crate");
        pusher_ = w->findObject("Pusher");
    }
    SceneObject& crate() { return *crate_; }
    // Looks the component up on each call. The PhysicsBody it hands out must likewise be fetched
    // again after a switch-off, because body() is null while the object is inactive.
    Rigidbody& crateBody() { return *crate_->getComponent<Rigidbody>(); }
    SceneObject& pusher() { return *pusher_; }

    test::TestWorld w;
    SceneObject* crate_ = nullptr;
    SceneObject* pusher_ = nullptr;
};

TEST_F(RigidbodyTest, FieldsFromTheSceneReachTheSimulatedBody) {
    const PhysicsBody* body = crateBody().body();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->mass(), 40.0f);
    EXPECT_EQ(body->drag(), 0.5f);
    EXPECT_EQ(body->angularDrag(), 2.0f);
    EXPECT_EQ(body->frozenRotation(), glm::bvec3(false, true, false));
    EXPECT_EQ(body->centerOfMass(), glm::vec3(0, -0.2f, 0));
    EXPECT_TRUE(pusher().getComponent<Rigidbody>()->body()->isKinematic());
}

TEST_F(RigidbodyTest, DynamicBodyMovesItsNodeAndCanBePutElsewhere) {
    w.run(0.5f);
    EXPECT_LT(crate().node().position().y, 4.0f);
    w.run(3.0f);
    EXPECT_NEAR(crate().node().position().y, 0.5f, 0.02f) << "landed";

    // Placing a vehicle at a start point: the body goes with its node.
    crate().node().setPositionAndRotation({10, 3, 10}, glm::quat(1, 0, 0, 0));
    // One frame is enough to show who wins: if the body's old position overwrote the node, x would
    // jump back to about 0.
    w.frame();
    EXPECT_NEAR(crate().node().position().x, 10.0f, 1e-3f);
    w.run(2.0f);
    EXPECT_NEAR(crate().node().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(crate().node().position().z, 10.0f, 1e-3f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsNodeAndPushes) {
    // Lets the crate land first, so that it stands in the path of the pusher, which spans y = 0 to
    // 1.
    w.run(3.0f);
    for (int i = 0; i < 120; ++i) {
        pusher().node().translate({0.05f, 0, 0}, Space::World);
        w.frame();
    }
    // 120 steps of 0.05 m are 6 m, from x = -5 to 1. The pusher's leading face ends at 1.5, so a
    // crate that was not pushed would still be near 0 and fail the next check.
    EXPECT_NEAR(pusher().getComponent<Rigidbody>()->body()->position().x, 1.0f, 1e-3f);
    EXPECT_GT(crate().node().position().x, 1.2f) << "pushed along";
}

TEST_F(RigidbodyTest, MadeKinematicOnceSlowItStaysPut) {
    crateBody().setVelocity({3, 0, 0});
    w.run(0.2f);
    // After only 0.2 s the crate is still in the air, so holding its place shows that neither
    // gravity nor the earlier 3 m/s acts on a kinematic body.
    crateBody().setKinematic(true);
    const glm::vec3 held = crate().node().position();
    w.run(1.0f);
    EXPECT_EQ(crate().node().position(), held);
    EXPECT_EQ(crateBody().speed(), 0.0f);
    crateBody().setKinematic(false);
    w.run(2.0f);
    EXPECT_NEAR(crate().node().position().y, 0.5f, 0.02f) << "falls again once released";
}

TEST_F(RigidbodyTest, SwitchedOffItLeavesTheSimulationAndComesBackAtRest) {
    crateBody().setVelocity({0, 0, 5});
    w.run(0.2f);
    crate().setActive(false);
    EXPECT_EQ(crateBody().body(), nullptr);
    const glm::vec3 left = crate().node().position();
    w.run(0.5f);
    EXPECT_EQ(crate().node().position(), left);
    crate().setActive(true);
    ASSERT_NE(crateBody().body(), nullptr);
    EXPECT_EQ(crateBody().velocity(), glm::vec3(0.0f));
    // The new body must start where the node was left, not at the scene's original position.
    EXPECT_NEAR(glm::distance(crateBody().body()->position(), left), 0.0f, 1e-4f);
}

TEST_F(RigidbodyTest, AddedAtRunTimeItTakesTheStaticCollidersAlong) {
    // Loose scenery turned physical on contact: a rigid body added to a collider's object.
    SceneObject& rock = w.spawn("Rock");
    // Placed away from the crate and the pusher, so that only the ground can stop its fall.
    rock.node().setPosition({5, 3, 5});
    rock.addComponent<BoxCollider>();
    w.run(0.5f);
    EXPECT_EQ(rock.node().position().y, 3.0f) << "static until it has a body";
    Rigidbody& body = rock.addComponent<Rigidbody>();
    body.setMass(100.0f);
    body.setFreezeRotation({false, true, false});
    w.run(2.0f);
    EXPECT_NEAR(rock.node().position().y, 0.5f, 0.02f);
    EXPECT_EQ(body.body()->mass(), 100.0f);
}

TEST_F(RigidbodyTest, ForcesImpulsesAndSleep) {
    // Long enough to fall, settle and go to sleep; the impulse below must then wake the body.
    w.run(4.0f);
    EXPECT_TRUE(crateBody().isSleeping());
    crateBody().addImpulse({0, 400, 0});
    // Read before the next step, so gravity and drag have not yet altered 400 / 40 = 10 m/s.
    EXPECT_NEAR(crateBody().velocity().y, 10.0f, 1e-4f) << "400 N·s on 40 kg";
    w.run(0.3f);
    EXPECT_GT(crate().node().position().y, 1.5f);
}

TEST(RigidbodyData, BadMassIsReportedAndReplaced) {
    test::TestWorld w;
    // Must exist before the load, since the bad mass is reported while the scene is being read.
    LogCapture log;
    w.load(R"({"objects": [{"name": "Feather", "components": [
        {"type": "Rigidbody", "fields": {"mass": -3}}, {"type": "BoxCollider"}]}]})");
    EXPECT_TRUE(log.contains(LogLevel::Error, "Rigidbody on \"Feather\": mass -3 is not positive"));
    EXPECT_EQ(w->findObject("Feather")->getComponent<Rigidbody>()->mass(), 1.0f);
}

}  // namespace
}  // namespace gw
