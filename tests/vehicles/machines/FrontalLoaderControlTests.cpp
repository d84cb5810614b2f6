// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/core/Math.h"
#include "platform/vehicle/DriveController.h"
#include "platform/vehicle/VehiclePhysics.h"
#include "vehicles/MachineWorld.h"
#include "vehicles/Vehicle.h"
#include "vehicles/machines/FrontalLoaderControl.h"

namespace {

using namespace Construction;
using gw::test::MachineWorld;

// A front loader on four wheels on flat ground; its arm and bucket start turned a little.
const char* const kLoaderYard = R"({"objects": [
    {"name": "Ground", "position": [0, -1, 0], "components": [{"type": "BoxCollider", "fields": {"size": [100, 2, 100]}}]},
    {"name": "Loader", "position": [0, 0.2, 0], "components": [
        {"type": "Vehicle", "fields": {"carType": "FrontLoader"}},
        {"type": "Rigidbody", "fields": {"mass": 8000}},
        {"type": "BoxCollider", "fields": {"size": [2, 1, 4], "center": [0, 1.2, 0]}},
        {"type": "VehiclePhysics", "fields": {"wheels": [
            {"node": "FL", "radius": 0.5, "handbrake": true}, {"node": "FR", "radius": 0.5, "handbrake": true},
            {"node": "RL", "radius": 0.5, "handbrake": true}, {"node": "RR", "radius": 0.5, "handbrake": true}]}},
        {"type": "FrontalLoaderControl", "fields": {"arm": "arm", "scoop": "bucket",
            "armAxisName": "LoaderArm", "scoopAxisName": "LoaderBucket"}}],
     "children": [
        {"name": "FL", "position": [-1, 0.6, 1.5]}, {"name": "FR", "position": [1, 0.6, 1.5]},
        {"name": "RL", "position": [-1, 0.6, -1.5]}, {"name": "RR", "position": [1, 0.6, -1.5]},
        {"id": "arm", "name": "Arm", "rotation": [0, 5, 0], "children": [
            {"id": "bucket", "name": "Bucket", "rotation": [0, 0, 10]}]}]}]})";

// Moves a front loader's arm and bucket through named input axes, and swaps its drive mode, to
// check the stored angles, the node rotations and the handbrake. SetUp loads the yard and runs one
// frame before it looks up the components, so each test starts from the same pose. A test then
// sets its input, lets simulated time pass and reads the result. An axis holds its value while
// time runs, so one call is enough for a whole movement.
class FrontLoader : public ::testing::Test {
protected:
    void SetUp() override {
        w.load(kLoaderYard);
        w.frame();
        loader = w->findFirst<FrontalLoaderControl>();
        vehicle = w->findFirst<Vehicle>();
    }
    const gw::Node& node(const char* name) { return w->findObject(name)->node(); }
    // Also false when there is no controller, so a false result alone does not prove a released
    // brake; the test that uses it expects true as well.
    bool handbrake() {
        gw::DriveController* drive = w->findFirst<gw::VehiclePhysics>()->controller();
        return drive && drive->handbrakePressed();
    }

    MachineWorld w;
    FrontalLoaderControl* loader = nullptr;
    Vehicle* vehicle = nullptr;
};

TEST_F(FrontLoader, AxesActOnlyPastSixTenthsAtAFixedSpeed) {
    // arm axis, bucket axis, arm and bucket angles after one second
    const struct {
        float arm, bucket, armAngle, bucketAngle;
    } cases[] = {{0.6f, -0.6f, 0.0f, 0.0f},
                 {0.61f, 0.61f, 10.0f, 20.0f},
                 {1.0f, -1.0f, 10.0f, -20.0f},
                 {-1.0f, 0.0f, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        // Without the reset, one case's 10 and 20 degrees would carry over into the next.
        loader->currentArmAngle = 0.0f;
        loader->currentScoopAngle = 0.0f;
        w.setAxis("LoaderArm", c.arm);
        w.setAxis("LoaderBucket", c.bucket);
        w.run(1.0f);
        EXPECT_NEAR(loader->currentArmAngle, c.armAngle, 0.01f) << c.arm;
        EXPECT_NEAR(loader->currentScoopAngle, c.bucketAngle, 0.01f) << c.bucket;
    }
}

TEST_F(FrontLoader, ArmAndBucketStopAtTheirLimitsTurningAboutXFromTheStartPose) {
    // axis value, the arm's and the bucket's end angles
    const struct {
        float value, arm, bucket;
    } cases[] = {{1.0f, 70.0f, 40.0f}, {-1.0f, 0.0f, -110.0f}};
    for (const auto& c : cases) {
        w.setAxis("LoaderArm", c.value);
        w.setAxis("LoaderBucket", c.value);
        // Long enough for the longest trip: the second case starts from 70 and 40, so the arm
        // needs 7 s back to 0 and the bucket 150 / 20 = 7.5 s down to -110.
        w.run(10.0f);
        EXPECT_FLOAT_EQ(loader->currentArmAngle, c.arm);
        EXPECT_FLOAT_EQ(loader->currentScoopAngle, c.bucket);
        // The right-hand factor turns the part about its own X axis on top of the start pose,
        // which keeps the initial tilt. A stored angle of 70 is a turn of -70 degrees.
        const glm::quat arm = gw::eulerToQuat({0, 5, 0}) * gw::angleAxis(-c.arm, gw::axes::right);
        const glm::quat bucket =
            gw::eulerToQuat({0, 0, 10}) * gw::angleAxis(-c.bucket, gw::axes::right);
        EXPECT_LT(gw::angleBetween(node("Arm").localRotation(), arm), 0.05f) << c.value;
        EXPECT_LT(gw::angleBetween(node("Bucket").localRotation(), bucket), 0.05f) << c.value;
    }
}

TEST_F(FrontLoader, EnteringWorkTapsTheHandbrakeForHalfASecond) {
    w.run(0.5f);
    ASSERT_FALSE(handbrake());
    vehicle->SwapDriveMode();  // to work
    w.frame();
    w.frame(0.02f);
    EXPECT_TRUE(handbrake()) << "pressed a frame later";
    // Outlasts the half second; the 0.1 s runs below stay inside it.
    w.run(0.6f);
    EXPECT_FALSE(handbrake()) << "and released";

    vehicle->SwapDriveMode();  // to driving: no tap
    w.run(0.1f);
    EXPECT_FALSE(handbrake());

    vehicle->SwapDriveMode();  // work again taps again
    w.run(0.1f);
    EXPECT_TRUE(handbrake());
}

}  // namespace
