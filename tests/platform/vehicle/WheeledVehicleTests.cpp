// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/vehicle/WheeledVehicle.h"

#include <cmath>

#include <gtest/gtest.h>

#include "TestMachines.h"

namespace gw {
namespace {

using test::kStep;
using test::Machine;

// Steps the vehicle and the world together for `seconds` or until `done` says so; returns the
// simulated time used.
template <typename Done>
float drive(PhysicsWorld& world, Machine& m, const DriveInput& input, float seconds, Done done) {
    // Set once; the same input holds for every step of this call.
    m.vehicle.setInput(input);
    float t = 0.0f;
    // done is asked before each step, so it can also sample the state, and one that is true at
    // once returns 0 without a step. The state after the last step of a full run is not sampled.
    while (t < seconds && !done()) {
        // The vehicle goes first so that the world's step already takes in what the vehicle did to
        // its body.
        m.vehicle.update(kStep);
        world.step(kStep);
        t += kStep;
    }
    // Less than seconds means that done ended the run. A run that timed out has reached seconds,
    // so tests that measure a duration compare it with a smaller limit.
    return t;
}

float drive(PhysicsWorld& world, Machine& m, const DriveInput& input, float seconds) {
    return drive(world, m, input, seconds, [] { return false; });
}

TEST(Lorry, SettlesOnItsSuspensionAndStaysStillWithTheHandbrake) {
    PhysicsWorld world;
    auto ground = test::makeGround(world);
    auto lorry = test::makeLorry(world, {0, 0.3f, 0});
    drive(world, *lorry, DriveInput{.handbrake = true}, 3.0f);

    for (std::size_t i = 0; i < lorry->vehicle.wheelCount(); ++i) {
        const WheelPose wheel = lorry->vehicle.wheelPose(i);
        EXPECT_TRUE(wheel.grounded) << "wheel " << i;
        EXPECT_NEAR(wheel.position.y, 0.5f, 0.02f) << "wheel " << i << " stands on its tyre";
    }
    // 1.7 - 0.8 puts the hull's bottom 0.9 above the body's position, so the check passes while
    // that position is above -0.4.
    const float hullBottom = lorry->body.position().y + 1.7f - 0.8f;
    EXPECT_GT(hullBottom, 0.5f) << "the springs carry the weight";

    const glm::vec3 parked = lorry->body.position();
    float fastest = 0.0f;
    // done is only a probe here: it notes the speed before each step and returns false to run the
    // full time.
    drive(world, *lorry, DriveInput{.handbrake = true}, 3.0f, [&] {
        fastest = std::max(fastest, lorry->body.speed());
        return false;
    });
    EXPECT_LT(fastest, 0.01f) << "no jitter at rest";
    EXPECT_LT(glm::distance(lorry->body.position(), parked), 0.005f);
    EXPECT_TRUE(lorry->body.isSleeping()) << "a parked lorry costs nothing";
}

TEST(Lorry, ParkedOnItsHandbrakeItSoonSleepsAndAPedalWakesIt) {
    PhysicsWorld world;
    auto ground = test::makeGround(world);
    auto lorry = test::makeLorry(world, {0, 0.3f, 0});
    float asleepAfter = 0.0f;
    drive(world, *lorry, DriveInput{.handbrake = true}, 4.0f, [&] {
        // Counts calls, not finished steps: asleep after n steps gives (n + 1) * kStep, one step
        // on the strict side.
        asleepAfter += kStep;
        return lorry->body.isSleeping();
    });
    EXPECT_TRUE(lorry->body.isSleeping());
    // The physics engine alone would wait 2 s after the lorry stopped bouncing.
    EXPECT_LT(asleepAfter, 2.0f) << "soon after it settled";
    // Keeps updating with the same input, which must not wake the body.
    drive(world, *lorry, DriveInput{.handbrake = true}, 1.0f);
    EXPECT_TRUE(lorry->body.isSleeping()) << "it stays parked";
    for (std::size_t i = 0; i < lorry->vehicle.wheelCount(); ++i)
        EXPECT_TRUE(lorry->vehicle.wheelPose(i).grounded) << "wheel " << i << " stays put asleep";

    const float startZ = lorry->body.position().z;
    drive(world, *lorry, DriveInput{.throttle = 1.0f}, 2.0f);
    EXPECT_GT(lorry->body.position().z, startZ + 1.0f) << "the pedal wakes it";
}

TEST(Lorry, HeavyMachineStandsClearOfTheGroundOnItsSprings) {
    PhysicsWorld world;
    auto ground = test::makeGround(world);
    auto excavator = test::makeExcavator(world, {0, 0.3f, 0});
    drive(world, *excavator, DriveInput{.handbrake = true}, 3.0f);
    const float hullBottom = excavator->body.position().y + 1.5f - 0.8f;
    EXPECT_GT(hullBottom, 0.3f) << "25 t on six springs without bottoming out";
    // An up vector with y above 0.999 leans less than about 2.6 degrees.
    EXPECT_GT(excavator->up().y, 0.999f);
}

TEST(Lorry, DrivesAHundredMetresAlongFlatGroundAndBacksUpToTheStart) {
    PhysicsWorld world;
    auto ground = test::makeGround(world);
    auto lorry = test::makeLorry(world, {0, 0.2f, -100});
    // Lets the lorry settle first, so that start is not taken in the middle of its drop.
    drive(world, *lorry, DriveInput{.handbrake = true}, 1.0f);
    const glm::vec3 start = lorry->body.position();

    float fastest = 0.0f;
    const float out = drive(world, *lorry, DriveInput{.throttle = 1.0f}, 60.0f, [&] {
        fastest = std::max(fastest, lorry->vehicle.forwardSpeed());
        return lorry->body.position().z > start.z + 100.0f;
    });
    EXPECT_LT(out, 25.0f) << "100 m at full throttle";
    // Speeds come in m/s and the top speed in km/h: 60 km/h with 3 % to spare is 61.8 km/h, or
    // about 17.2 m/s.
    EXPECT_LT(fastest * 3.6f, 60.0f * 1.03f) << "top speed holds";
    EXPECT_GT(fastest * 3.6f, 40.0f);
    EXPECT_LT(std::abs(lorry->body.position().x - start.x), 0.5f) << "runs straight";
    EXPECT_LT(std::abs(lorry->headingDegrees()), 1.0f);

    const float stopping = drive(world, *lorry, DriveInput{.brake = 1.0f}, 20.0f,
                                 [&] { return lorry->vehicle.forwardSpeed() < 0.1f; });
    EXPECT_LT(stopping, 5.0f) << "brakes bring it down from speed";

    // The same brake input as before, but now from a near standstill, where it selects reverse. If
    // the lorry never came back, the run would last 90 s and fail the limit of 45.
    const float back = drive(world, *lorry, DriveInput{.brake = 1.0f}, 90.0f,
                             [&] { return lorry->body.position().z < start.z; });
    EXPECT_EQ(lorry->vehicle.gear(), Gear::Reverse) << "held brake at a standstill reverses";
    EXPECT_LT(back, 45.0f);
    EXPECT_LT(std::abs(lorry->body.position().x - start.x), 1.0f);
    EXPECT_LT(std::abs(lorry->headingDegrees()), 2.0f);
    EXPECT_GT(lorry->up().y, 0.99f);
}

TEST(Lorry, PositiveSteeringTurnsRight) {
    PhysicsWorld world;
    auto ground = test::makeGround(world);
    auto lorry = test::makeLorry(world, {0, 0.2f, 0});
    drive(world, *lorry, DriveInput{.throttle = 0.5f, .steering = 1.0f}, 6.0f);
    // The lorry starts facing +Z, so right is a positive heading and a growing X.
    EXPECT_GT(lorry->headingDegrees(), 20.0f);
    EXPECT_GT(lorry->body.position().x, 1.0f);
}

TEST(Lorry, ParksOnATenDegreeSlopeWithTheHandbrakeAndRollsWithout) {
    PhysicsWorld world;
    // Turning by -10 degrees about X lifts +Z by sin 10°, about 0.174, so the lorry is parked
    // facing uphill.
    const glm::quat slope = glm::angleAxis(glm::radians(-10.0f), glm::vec3(1, 0, 0));
    ASSERT_GT((slope * glm::vec3(0, 0, 1)).y, 0.17f) << "the slope rises ahead";
    auto ground = test::makeGround(world, slope);
    // The start offset is turned along with the slope, so the lorry begins square to the surface.
    auto lorry = test::makeLorry(world, slope * glm::vec3(0, 0.2f, 0), slope);
    drive(world, *lorry, DriveInput{.handbrake = true}, 2.0f);
    const glm::vec3 parked = lorry->body.position();
    drive(world, *lorry, DriveInput{.handbrake = true}, 10.0f);
    EXPECT_LT(glm::distance(lorry->body.position(), parked), 0.03f) << "no sliding in 10 s";

    // Neither pedal nor handbrake: gravity alone has to move it more than 3 m, towards lower Z.
    drive(world, *lorry, DriveInput{}, 5.0f);
    EXPECT_GT(glm::distance(lorry->body.position(), parked), 3.0f) << "released, it rolls back";
    EXPECT_LT(lorry->body.position().z, parked.z);
}

TEST(Lorry, LowerTopSpeedCapsTheSpeed) {
    PhysicsWorld world;
    auto ground = test::makeGround(world);
    auto lorry = test::makeLorry(world, {0, 0.2f, -150});
    lorry->vehicle.setTopSpeed(10.0f);
    float fastest = 0.0f;
    drive(world, *lorry, DriveInput{.throttle = 1.0f}, 15.0f, [&] {
        fastest = std::max(fastest, lorry->vehicle.forwardSpeed());
        return false;
    });
    // Two-sided: the lorry has to reach 9.5 km/h as well as stay under 10.5.
    EXPECT_NEAR(fastest * 3.6f, 10.0f, 0.5f);
}

TEST(Lorry, BoostMultipliesTheEnginesPull) {
    // Each call builds its own world, so both runs start alike. From rest, the speed after 2 s
    // divided by 2 is the mean acceleration: more than 1 m/s² means over 2 m/s reached.
    auto accelerationWith = [](float boost) {
        PhysicsWorld world;
        auto ground = test::makeGround(world);
        auto lorry = test::makeLorry(world, {0, 0.2f, 0});
        drive(world, *lorry, DriveInput{.handbrake = true}, 1.0f);
        drive(world, *lorry, DriveInput{.throttle = 1.0f, .boost = boost}, 2.0f);
        return lorry->vehicle.forwardSpeed() / 2.0f;
    };
    const float plain = accelerationWith(1.0f);
    const float boosted = accelerationWith(2.0f);
    EXPECT_GT(plain, 1.0f);
    // Asks for 1.6 times rather than the full 2, since acceleration need not follow the pull
    // exactly.
    EXPECT_GT(boosted, 1.6f * plain);
}

TEST(Lorry, CoastingComesToRestByRollingResistanceAndDrag) {
    PhysicsWorld world;
    auto ground = test::makeGround(world);
    auto lorry = test::makeLorry(world, {0, 0.2f, -150});
    drive(world, *lorry, DriveInput{.throttle = 1.0f}, 6.0f);
    const float speed = lorry->vehicle.forwardSpeed();
    ASSERT_GT(speed, 8.0f);
    // No pedal at all, so the brakes play no part in the loss.
    drive(world, *lorry, DriveInput{}, 5.0f);
    const float lost = speed - lorry->vehicle.forwardSpeed();
    EXPECT_GT(lost, 0.5f) << "without drag and rolling resistance it would keep its speed";
}

TEST(Lorry, EngineBrakingSlowsItOffTheThrottleOnlyAndStopsItWithoutRollingBack) {
    struct Case {
        float engineBraking;  // N·m at the wheels
        float minLost;        // m/s lost in 5 s off the throttle
        float maxLost;
    };
    // The 10 t lorry's driven wheels have a 0.5 m radius: 5000 N·m slows it by 1 m/s².
    const Case cases[] = {
        {0.0f, 0.5f, 2.0f},
        {5000.0f, 5.0f, 6.5f},
    };
    float speedWithoutEngineBraking = 0.0f;
    // Order matters: the case without engine braking must come first, because its speed is what
    // the next case is compared with.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.engineBraking);
        PhysicsWorld world;
        auto ground = test::makeGround(world);
        VehicleSettings settings = test::lorrySettings();
        settings.engineBraking = c.engineBraking;
        auto lorry = test::makeLorry(world, {0, 0.2f, -150}, settings);
        drive(world, *lorry, DriveInput{.throttle = 1.0f}, 6.0f);
        const float speed = lorry->vehicle.forwardSpeed();
        if (c.engineBraking == 0.0f)
            speedWithoutEngineBraking = speed;
        EXPECT_NEAR(speed, speedWithoutEngineBraking, 0.01f) << "no drag while the engine pulls";

        drive(world, *lorry, DriveInput{}, 5.0f);
        const float lost = speed - lorry->vehicle.forwardSpeed();
        // Five seconds at 1 m/s² take 5 m/s, on top of what the lorry loses anyway; hence the
        // second case's range of 5 to 6.5.
        EXPECT_GT(lost, c.minLost);
        EXPECT_LT(lost, c.maxLost);
    }
    PhysicsWorld world;
    auto ground = test::makeGround(world);
    VehicleSettings settings = test::lorrySettings();
    settings.engineBraking = 5000.0f;
    auto lorry = test::makeLorry(world, {0, 0.2f, -150}, settings);
    drive(world, *lorry, DriveInput{.throttle = 1.0f}, 3.0f);
    // 20 s is enough from any speed up to 60 km/h: at 1 m/s² even 16.7 m/s is gone in 17 s.
    drive(world, *lorry, DriveInput{}, 20.0f);
    EXPECT_NEAR(lorry->vehicle.forwardSpeed(), 0.0f, 0.05f) << "it stops and does not roll back";
}

TEST(Lorry, KinematicChassisIsLeftToWhoeverMovesIt) {
    PhysicsWorld world;
    auto ground = test::makeGround(world);
    auto lorry = test::makeLorry(world, {0, 1.0f, 0});
    // The position is compared exactly below: one metre up, a body moved by gravity or by its
    // wheels would leave its place at once.
    lorry->body.setKinematic(true);
    drive(world, *lorry, DriveInput{.throttle = 1.0f}, 1.0f);
    EXPECT_EQ(lorry->body.position(), glm::vec3(0, 1.0f, 0));
}

}  // namespace
}  // namespace gw
