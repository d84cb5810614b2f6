// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/vehicle/DriveController.h"

#include <map>

#include <gtest/gtest.h>

#include "TestMachines.h"

namespace gw {
namespace {

using test::kStep;

// A machine on flat ground with a controller reading axes from a table the test fills.
class DriveControllerTest : public ::testing::Test {
protected:
    // Swaps the default lorry for an excavator. The controller has to be rebuilt straight away,
    // because the previous one was built on the lorry's vehicle, which the assignment destroys.
    // Call this first in a test: settings such as setTrackDrive() made on the old controller are
    // lost.
    void useExcavator() {
        machine = test::makeExcavator(world, {0, 0.2f, 0});
        makeController();
    }
    void makeController() {
        controller = std::make_unique<DriveController>(
            machine->vehicle,
            [this](const std::string& axis) {
                // Logging each read lets tests check the order of reads, and that none happen at
                // all.
                axesRead.push_back(axis);
                // The map's operator[] adds a missing axis as 0, so a stick the test never set
                // reads as at rest.
                return axes[axis];
            },
            [this] { return controlScreenActive; });
        controller->setTrackDriveAxes("ExcavatorMovingVertical", "ExcavatorMovingHorizontal");
    }
    // Adding 0.5 before the cast rounds to the nearest step: 0.1 s gives 5 steps even if the float
    // division lands just below 5.
    void run(float seconds) {
        const int steps = static_cast<int>(seconds / kStep + 0.5f);
        for (int i = 0; i < steps; ++i) {
            controller->update(kStep);
            world.step(kStep);
        }
    }
    void setStick(float vertical, float horizontal) {
        axes["ExcavatorMovingVertical"] = vertical;
        axes["ExcavatorMovingHorizontal"] = horizontal;
    }

    // Members are destroyed in reverse order, so the world outlives the ground and the machine,
    // and the controller goes before the machine it drives.
    PhysicsWorld world;
    std::unique_ptr<PhysicsCollider> ground = test::makeGround(world);
    std::unique_ptr<test::Machine> machine = test::makeLorry(world, {0, 0.2f, 0});
    std::unique_ptr<DriveController> controller;
    std::map<std::string, float> axes;
    std::vector<std::string> axesRead;
    bool controlScreenActive = true;

    void SetUp() override { makeController(); }
};

// Each call slows the vehicle at once and sets its own restore 2 s later. A later call does not
// postpone an earlier restore: calls at 0 and 1 s restore at 2 and 3 s, even though a third call
// at 2.5 s has slowed the vehicle again.
TEST_F(DriveControllerTest, DigSlowDownsEachRestoreTwoSecondsAfterTheirOwnCall) {
    WheeledVehicle& vehicle = machine->vehicle;
    ASSERT_EQ(controller->savedEngineTorque(), 12000.0f);
    ASSERT_EQ(controller->savedTopSpeed(), 60.0f);

    struct Moment {
        float at;      // s of simulated time
        bool dig;      // call DownSpeedFromDig() at that moment
        float torque;  // expected right after
        float topSpeed;
    };
    // Rows must be in ascending time, since the loop below only steps forward.
    const Moment moments[] = {
        //  at    dig    torque    top speed
        {0.0f, true, 5000.0f, 10.0f},
        {1.0f, true, 5000.0f, 10.0f},
        {1.98f, false, 5000.0f, 10.0f},
        {2.0f, false, 12000.0f, 60.0f},  // the first call's own restore
        {2.5f, true, 5000.0f, 10.0f},
        {3.0f, false, 12000.0f, 60.0f},  // the second call's, in the middle of the third
        {4.48f, false, 12000.0f, 60.0f},
        {4.5f, false, 12000.0f, 60.0f},  // the third's, with nothing left to undo
        {4.6f, true, 5000.0f, 10.0f},
        {6.58f, false, 5000.0f, 10.0f},
        {6.6f, false, 12000.0f, 60.0f},
    };
    for (const Moment& m : moments) {
        // The margin absorbs rounding in the summed time. Without it, a clock reading slightly
        // under 2.0 after 100 steps would take one step too many.
        while (controller->time() < m.at - 1e-4) {
            controller->update(kStep);
            world.step(kStep);
        }
        // The call comes after the stepping and before the checks, so a dig row proves that the
        // slow-down needs no further update().
        if (m.dig)
            controller->DownSpeedFromDig();
        EXPECT_EQ(vehicle.engineTorque(), m.torque) << "at " << m.at << " s";
        EXPECT_EQ(vehicle.topSpeed(), m.topSpeed) << "at " << m.at << " s";
    }
}

TEST_F(DriveControllerTest, PedalsDriveUnlessInTrackDrive) {
    controller->setInput(DriveInput{.throttle = 0.7f, .steering = -0.5f});
    run(0.1f);
    EXPECT_FLOAT_EQ(machine->vehicle.input().throttle, 0.7f);
    EXPECT_FLOAT_EQ(machine->vehicle.input().steering, -0.5f);
    EXPECT_TRUE(axesRead.empty());

    // 0.3 differs from the pedal's 0.7, so the throttle shows which source is in charge.
    setStick(0.3f, 0.0f);
    controller->setTrackDrive(true);
    run(0.1f);
    EXPECT_FLOAT_EQ(machine->vehicle.input().throttle, 0.3f);
    EXPECT_EQ(machine->vehicle.input().steering, 0.0f);
    // The log was still empty before track drive, so its first two entries come from the first
    // track drive update.
    EXPECT_EQ(axesRead.front(), "ExcavatorMovingVertical");
    EXPECT_EQ(axesRead.at(1), "ExcavatorMovingHorizontal");
}

TEST_F(DriveControllerTest, WithoutAControlScreenTrackDriveKeepsItsLastInputs) {
    controller->setTrackDrive(true);
    setStick(-0.6f, 0.2f);
    run(0.2f);
    ASSERT_FLOAT_EQ(machine->vehicle.input().brake, 0.6f);

    controlScreenActive = false;
    axesRead.clear();
    // Full stick would release the brake and turn the machine if it were read, so the unchanged
    // 0.6 below is a real check.
    setStick(1.0f, 1.0f);
    const glm::quat heading = machine->body.rotation();
    run(0.5f);
    EXPECT_TRUE(axesRead.empty()) << "the axes are not even read";
    EXPECT_FLOAT_EQ(machine->vehicle.input().brake, 0.6f);
    EXPECT_EQ(machine->vehicle.input().throttle, 0.0f);
    // q and -q are the same rotation, hence the abs(). A dot product within 1e-4 of 1 allows about
    // 1.6 degrees of turn.
    EXPECT_NEAR(std::abs(glm::dot(machine->body.rotation(), heading)), 1.0f, 1e-4f)
        << "no turning either";
}

TEST_F(DriveControllerTest, TrackDriveBoostComesFromTheScreensBoostControl) {
    controller->setTrackDrive(true);
    setStick(1.0f, 0.0f);
    run(0.1f);
    EXPECT_EQ(machine->vehicle.input().boost, 1.0f);
    controller->setBoostControl(1.0f);
    run(0.1f);
    EXPECT_EQ(machine->vehicle.input().boost, 2.0f);
    // An empty value means there is no boost control, which differs from a control at 0: the
    // vehicle keeps its 2.0 and does not fall back to 1.0.
    controller->setBoostControl(std::nullopt);
    run(0.1f);
    EXPECT_EQ(machine->vehicle.input().boost, 2.0f) << "left as it was";
}

TEST_F(DriveControllerTest, HandbrakeControlCanBePressedAndReleasedFromCode) {
    controller->setInput(DriveInput{.throttle = 1.0f});
    run(1.0f);
    controller->pressHandbrake();
    // Fresh pedal input does not release the handbrake, because the pressed state is kept apart
    // from it until releaseHandbrake().
    controller->setInput(DriveInput{});
    run(0.1f);
    EXPECT_TRUE(machine->vehicle.input().handbrake);
    run(3.0f);
    EXPECT_LT(machine->body.speed(), 0.05f);
    controller->releaseHandbrake();
    run(0.1f);
    EXPECT_FALSE(machine->vehicle.input().handbrake);
}

TEST_F(DriveControllerTest, StickAtRestHoldsTheMachineWithAllWheels) {
    useExcavator();
    controller->setTrackDrive(true);
    setStick(0.0f, 0.0f);
    run(3.0f);
    EXPECT_TRUE(machine->vehicle.input().handbrake);
    EXPECT_LT(machine->body.speed(), 0.01f);
}

TEST_F(DriveControllerTest, ExcavatorTurnsOnTheSpot) {
    useExcavator();
    controller->setTrackDrive(true);
    controller->setRotationModificator(1.5f);
    run(1.0f);
    const glm::vec3 start = machine->body.position();
    const float heading = machine->headingDegrees();

    setStick(1.0f, 0.9f);  // full ahead but mostly sideways: turning only
    run(2.0f);
    // 40 degrees per second at full stick, times stick 0.9, modificator 1.5 and 2 s, makes 108
    // degrees.
    EXPECT_NEAR(machine->headingDegrees() - heading, 40.0f * 0.9f * 1.5f * 2.0f, 0.5f);
    glm::vec3 moved = machine->body.position() - start;
    moved.y = 0.0f;
    EXPECT_LT(glm::length(moved), 0.2f) << "turned in place";
    EXPECT_GT(machine->up().y, 0.999f);

    setStick(0.0f, -1.0f);
    run(1.0f);
    // Still measured from the first heading: one second of full opposite stick takes back 40 * 1.5
    // = 60 degrees, leaving 48.
    EXPECT_NEAR(machine->headingDegrees() - heading, 108.0f - 60.0f, 0.5f);
}

TEST_F(DriveControllerTest, ExcavatorTracksDriveAheadAndBack) {
    useExcavator();
    controller->setTrackDrive(true);
    // Lets the machine drop from its 0.2 m start and settle before its position is taken.
    run(0.5f);
    const float startZ = machine->body.position().z;
    setStick(1.0f, 0.0f);
    run(5.0f);
    const float ahead = machine->body.position().z - startZ;
    EXPECT_GT(ahead, 5.0f);
    // forwardSpeed() is in m/s and the 6 top speed in km/h, hence the 3.6. At 6 km/h the machine
    // covers at most about 8.3 m in 5 s, so the 5 m above leaves room for pulling away.
    EXPECT_LT(machine->vehicle.forwardSpeed() * 3.6f, 6.2f) << "its top speed";

    setStick(-1.0f, 0.0f);
    run(10.0f);
    EXPECT_LT(machine->body.position().z, startZ + ahead - 3.0f) << "reversed";
}

}  // namespace
}  // namespace gw
