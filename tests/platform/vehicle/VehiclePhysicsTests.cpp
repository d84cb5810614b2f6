// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/vehicle/VehiclePhysics.h"

#include <cmath>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Math.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/Rigidbody.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

constexpr const char* kGround = R"({"name": "Ground", "position": [0, -1, 0], "components": [
    {"type": "BoxCollider", "fields": {"size": [400, 2, 400]}}]})";

// The tuned 10 t lorry of the vehicle tests, authored as a scene object.
constexpr const char* kLorry = R"({"name": "Lorry", "position": [0, 0.3, -100], "components": [
    {"type": "Rigidbody", "fields": {"mass": 10000, "angularDrag": 0.5, "centerOfMass": [0, 1.2, 0]}},
    {"type": "BoxCollider", "fields": {"size": [2.4, 1.6, 7.5], "center": [0, 1.7, 0]}},
    {"type": "VehiclePhysics", "fields": {
        "engineTorque": 12000, "topSpeed": 60, "brakeTorque": 8000,
        "wheels": [
            {"node": "Axles/FrontLeft", "visual": "Axles/FrontLeft/Tyre", "radius": 0.5,
             "suspensionRestLength": 0.45, "steered": true, "driven": false},
            {"node": "Axles/FrontRight", "radius": 0.5, "suspensionRestLength": 0.45,
             "steered": true, "driven": false},
            {"node": "Axles/RearLeft", "radius": 0.5, "suspensionRestLength": 0.45, "handbrake": true},
            {"node": "Axles/RearRight", "radius": 0.5, "suspensionRestLength": 0.45, "handbrake": true}]}}],
    "children": [{"name": "Axles", "children": [
        {"name": "FrontLeft", "position": [-1, 0.55, 2.6], "children": [{"name": "Tyre"}]},
        {"name": "FrontRight", "position": [1, 0.55, 2.6]},
        {"name": "RearLeft", "position": [-1, 0.55, -2.4]},
        {"name": "RearRight", "position": [1, 0.55, -2.4]}]}]})";

// A 25 t excavator on two tracks of three wheels, steered by two named axes.
constexpr const char* kExcavator = R"({"name": "Excavator", "position": [0, 0.2, 0], "components": [
    {"type": "Rigidbody", "fields": {"mass": 25000, "angularDrag": 0.5, "centerOfMass": [0, 1, 0]}},
    {"type": "BoxCollider", "fields": {"size": [3, 1.6, 4.6], "center": [0, 1.5, 0]}},
    {"type": "VehiclePhysics", "fields": {
        "engineTorque": 30000, "topSpeed": 6, "reverseTopSpeed": 5, "brakeTorque": 20000,
        "suspensionStiffness": 60, "suspensionDampingRatio": 0.7, "suspensionTravel": 0.15,
        "tyreGrip": 1.0, "excavator": true, "rotationModificator": 1.5,
        "verticalAxis": "ExcavatorMovingVertical", "horizontalAxis": "ExcavatorMovingHorizontal",
        "wheels": [
            {"node": "L1", "radius": 0.4, "handbrake": true}, {"node": "L2", "radius": 0.4, "handbrake": true},
            {"node": "L3", "radius": 0.4, "handbrake": true}, {"node": "R1", "radius": 0.4, "handbrake": true},
            {"node": "R2", "radius": 0.4, "handbrake": true}, {"node": "R3", "radius": 0.4, "handbrake": true}]}}],
    "children": [
        {"name": "L1", "position": [-1.3, 0.4, -1.6]}, {"name": "L2", "position": [-1.3, 0.4, 0]},
        {"name": "L3", "position": [-1.3, 0.4, 1.6]}, {"name": "R1", "position": [1.3, 0.4, -1.6]},
        {"name": "R2", "position": [1.3, 0.4, 0]}, {"name": "R3", "position": [1.3, 0.4, 1.6]}]})";

std::string scene(const char* machine) {
    return std::string(R"({"objects": [)") + kGround + "," + machine + "]}";
}

float headingOf(const SceneObject& object) {
    const glm::vec3 f = object.node().forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

class VehiclePhysicsTest : public ::testing::Test {
protected:
    void load(const char* machine, const char* name) {
        w.load(scene(machine));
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
    load(kLorry, "Lorry");
    w.run(1.0f);
    ASSERT_NE(physics_->vehicle(), nullptr);
    ASSERT_EQ(physics_->vehicle()->wheelCount(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(physics_->vehicle()->wheelPose(i).grounded);

    SceneObject& tyre = *w->findObject("Tyre");
    const glm::quat restingTyre = tyre.node().rotation();
    const float startZ = machine_->node().position().z;
    physics_->setInput(DriveInput{.throttle = 1.0f});
    w.run(5.0f);
    EXPECT_GT(machine_->node().position().z - startZ, 20.0f);
    EXPECT_LT(std::abs(machine_->node().position().x), 0.3f);
    EXPECT_NEAR(tyre.node().position().y, 0.5f, 0.05f) << "the tyre sits on the ground";
    EXPECT_NEAR(tyre.node().position().z - machine_->node().position().z, 2.6f, 0.05f);
    EXPECT_GT(angleBetween(tyre.node().rotation(), restingTyre), 1.0f) << "it rolls";
}

TEST_F(VehiclePhysicsTest, TrackedMachineTurnsOnTheSpotFromItsAxes) {
    load(kExcavator, "Excavator");
    std::map<std::string, float> axes;
    physics_->setAxisReader([&](const std::string& axis) { return axes[axis]; });
    bool controlScreen = true;
    physics_->setControlGate([&] { return controlScreen; });
    w.run(1.0f);
    const glm::vec3 start = machine_->node().position();
    const float heading = headingOf(*machine_);

    axes["ExcavatorMovingHorizontal"] = 1.0f;
    const auto steps = w->time().physicsStepCount;
    w.run(1.0f);
    const auto turned = static_cast<float>(w->time().physicsStepCount - steps);
    EXPECT_NEAR(headingOf(*machine_) - heading, 40.0f * 1.5f * 0.02f * turned, 0.5f);
    glm::vec3 moved = machine_->node().position() - start;
    moved.y = 0.0f;
    EXPECT_LT(glm::length(moved), 0.2f);

    controlScreen = false;
    const float stopped = headingOf(*machine_);
    w.run(0.5f);
    EXPECT_NEAR(headingOf(*machine_), stopped, 0.01f) << "no control screen, no turning";
}

TEST_F(VehiclePhysicsTest, DigSlowDownCountsSimulatedTime) {
    load(kLorry, "Lorry");
    w.run(0.1f);
    ASSERT_TRUE(physics_->call("DownSpeedFromDig"));
    EXPECT_EQ(physics_->vehicle()->engineTorque(), 5000.0f);
    EXPECT_EQ(physics_->vehicle()->topSpeed(), 10.0f);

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
    load(kLorry, "Lorry");
    physics_->setInput(DriveInput{.throttle = 1.0f});
    w.run(2.0f);
    physics_->setInput(DriveInput{});
    ASSERT_TRUE(physics_->call("PressHandbrake"));
    w.run(0.1f);
    EXPECT_TRUE(physics_->vehicle()->input().handbrake);
    ASSERT_TRUE(physics_->call("ReleaseHandbrake"));
    w.run(0.1f);
    EXPECT_FALSE(physics_->vehicle()->input().handbrake);
}

TEST_F(VehiclePhysicsTest, SwitchedOffAndOnItIsBuiltAgainOnItsNewBody) {
    load(kLorry, "Lorry");
    w.run(0.5f);
    machine_->setActive(false);
    EXPECT_EQ(physics_->vehicle(), nullptr);
    machine_->setActive(true);
    w.run(0.5f);
    ASSERT_NE(physics_->vehicle(), nullptr);
    EXPECT_EQ(&physics_->vehicle()->chassis(), machine_->getComponent<Rigidbody>()->body());
    EXPECT_TRUE(physics_->vehicle()->wheelPose(0).grounded);
}

TEST(VehiclePhysicsData, MissingWheelsAndBodyAreReported) {
    test::TestWorld w;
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
