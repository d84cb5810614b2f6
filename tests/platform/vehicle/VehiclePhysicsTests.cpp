// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/vehicle/VehiclePhysics.h"

#include <cmath>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "SceneMachines.h"
#include "platform/core/Math.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/Rigidbody.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// Runs a VehiclePhysics component inside a small test world and checks what the scene shows for
// it: driving, tyre placement, turning, a timed slow-down, rebuilding and reported errors. Tests
// on the fixture call load first, which fills machine_ and physics_, then alternate inputs with
// w.run and read back nodes or the vehicle. The heading helper gives degrees from +Z towards +X,
// so a forward of (1, 0, 0) reads 90, and its results wrap at 180.
float headingOf(const SceneObject& object) {
    const glm::vec3 f = object.node().forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

class VehiclePhysicsTest : public ::testing::Test {
protected:
    // Returns void because gtest's ASSERT macros can only leave a void function. Both pointers are
    // borrowed from the world and must be set before a test body uses them.
    void load(const char* machine, const char* name) {
        w.load(test::sceneWith(machine));
        machine_ = w->findObject(name);
        ASSERT_NE(machine_, nullptr);
        physics_ = machine_->getComponent<VehiclePhysics>();
        ASSERT_NE(physics_, nullptr);
    }

    test::TestWorld w;
    SceneObject* machine_ = nullptr;
    VehiclePhysics* physics_ = nullptr;
};

TEST_F(VehiclePhysicsTest, LorryAuthoredInTheSceneDrivesOnItsWheelsAndShowsThem) {
    load(test::kLorry, "Lorry");
    w.run(1.0f);
    ASSERT_NE(physics_->vehicle(), nullptr);
    ASSERT_EQ(physics_->vehicle()->wheelCount(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(physics_->vehicle()->wheelPose(i).grounded);

    SceneObject& tyre = *w->findObject("Tyre");
    // A copy taken before driving, since the node itself changes as the tyre rolls.
    const glm::quat restingTyre = tyre.node().rotation();
    const float startZ = machine_->node().position().z;
    physics_->setInput(DriveInput{.throttle = 1.0f});
    w.run(5.0f);
    EXPECT_GT(machine_->node().position().z - startZ, 20.0f);
    EXPECT_LT(std::abs(machine_->node().position().x), 0.3f);
    EXPECT_NEAR(tyre.node().position().y, 0.5f, 0.05f) << "the tyre sits on the ground";
    // Holds only because the lorry runs straight along Z; after a turn the wheel's offset would
    // split between X and Z.
    EXPECT_NEAR(tyre.node().position().z - machine_->node().position().z, 2.6f, 0.05f);
    EXPECT_GT(angleBetween(tyre.node().rotation(), restingTyre), 1.0f) << "it rolls";
}

// A standing vehicle's wheels keep their place without being set again each frame; a tyre
// moved by anything else still goes back onto its wheel.
TEST_F(VehiclePhysicsTest, AStandingLorrysTyreMovedByHandGoesBackOntoItsWheel) {
    load(test::kLorry, "Lorry");
    w.run(2.0f);
    SceneObject& tyre = *w->findObject("Tyre");
    const glm::vec3 onTheWheel = tyre.node().position();
    // A whole unit up against a tolerance of 0.01: only a tyre put back within one frame passes.
    tyre.node().setLocalPosition(tyre.node().localPosition() + glm::vec3(0, 1, 0));
    w.frame();
    EXPECT_LT(glm::distance(tyre.node().position(), onTheWheel), 0.01f);
}

TEST_F(VehiclePhysicsTest, TrackedMachineTurnsOnTheSpotFromItsAxes) {
    load(test::kExcavator, "Excavator");
    std::map<std::string, float> axes;
    // Reads through a reference, so later writes to axes count at once; operator[] gives 0 for an
    // axis nobody has set.
    physics_->setAxisReader([&](const std::string& axis) { return axes[axis]; });
    bool controlScreen = true;
    physics_->setControlGate([&] { return controlScreen; });
    w.run(1.0f);
    const glm::vec3 start = machine_->node().position();
    const float heading = headingOf(*machine_);

    axes["ExcavatorMovingHorizontal"] = 1.0f;
    // The expected angle comes from the physics steps really taken, not from the time asked for:
    // 40 * 1.5 * 0.02 is 1.2 degrees a step, so 50 steps would make 60.
    const auto steps = w->time().physicsStepCount;
    w.run(1.0f);
    const auto turned = static_cast<float>(w->time().physicsStepCount - steps);
    EXPECT_NEAR(headingOf(*machine_) - heading, 40.0f * 1.5f * 0.02f * turned, 0.5f);
    glm::vec3 moved = machine_->node().position() - start;
    moved.y = 0.0f;
    EXPECT_LT(glm::length(moved), 0.2f);

    // The axis stays at 1, so only the gate can end the turning.
    controlScreen = false;
    const float stopped = headingOf(*machine_);
    w.run(0.5f);
    EXPECT_NEAR(headingOf(*machine_), stopped, 0.01f) << "no control screen, no turning";
}

TEST_F(VehiclePhysicsTest, DigSlowDownCountsSimulatedTime) {
    load(test::kLorry, "Lorry");
    w.run(0.1f);
    ASSERT_TRUE(physics_->call("DownSpeedFromDig"));
    EXPECT_EQ(physics_->vehicle()->engineTorque(), 5000.0f);
    EXPECT_EQ(physics_->vehicle()->topSpeed(), 10.0f);

    // Three paused seconds are longer than the slow-down itself, which must still hold after 1.9
    // simulated seconds and be over after 2.1.
    w->setTimeScale(0.0f);
    w.run(3.0f);
    EXPECT_EQ(physics_->vehicle()->engineTorque(), 5000.0f) << "paused time does not count";
    w->setTimeScale(1.0f);
    w.run(1.9f);
    EXPECT_EQ(physics_->vehicle()->topSpeed(), 10.0f);
    w.run(0.2f);
    EXPECT_EQ(physics_->vehicle()->engineTorque(), 12000.0f);
    EXPECT_EQ(physics_->vehicle()->topSpeed(), 60.0f);
}

TEST_F(VehiclePhysicsTest, HandbrakeIsPressedAndReleasedByName) {
    load(test::kLorry, "Lorry");
    physics_->setInput(DriveInput{.throttle = 1.0f});
    w.run(2.0f);
    // Clears the input so that the handbrake seen below can only come from the named call.
    physics_->setInput(DriveInput{});
    ASSERT_TRUE(physics_->call("PressHandbrake"));
    w.run(0.1f);
    EXPECT_TRUE(physics_->vehicle()->input().handbrake);
    ASSERT_TRUE(physics_->call("ReleaseHandbrake"));
    w.run(0.1f);
    EXPECT_FALSE(physics_->vehicle()->input().handbrake);
}

TEST_F(VehiclePhysicsTest, SwitchedOffAndOnItIsBuiltAgainOnItsNewBody) {
    load(test::kLorry, "Lorry");
    w.run(0.5f);
    machine_->setActive(false);
    EXPECT_EQ(physics_->vehicle(), nullptr);
    machine_->setActive(true);
    w.run(0.5f);
    ASSERT_NE(physics_->vehicle(), nullptr);
    // Compares addresses: a vehicle still tied to the body from before the switch-off would fail
    // here.
    EXPECT_EQ(&physics_->vehicle()->chassis(), machine_->getComponent<Rigidbody>()->body());
    EXPECT_TRUE(physics_->vehicle()->wheelPose(0).grounded);
}

TEST(VehiclePhysicsData, MissingWheelsAndBodyAreReported) {
    test::TestWorld w;
    // Set up before the load so that errors raised while loading are caught too.
    LogCapture log;
    w.load(R"({"objects": [
        {"name": "Cart", "components": [{"type": "Rigidbody"}, {"type": "BoxCollider"},
            {"type": "VehiclePhysics", "fields": {"wheels": [{"node": "Nowhere"}]}}]},
        {"name": "Ghost", "components": [{"type": "VehiclePhysics"}]}]})");
    w.run(0.1f);
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "VehiclePhysics on \"Cart\": no wheel node \"Nowhere\" below it"));
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "VehiclePhysics on \"Ghost\" needs a Rigidbody on the same object"));
}

}  // namespace
}  // namespace gw
