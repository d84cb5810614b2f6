// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/vehicle/TestMachines.h"

namespace {

using namespace gw;

// One step of a lorry driving in circles among 200 boxes; argument 1 keeps the boxes awake,
// 0 lets them settle and sleep first.
void physicsStepWithVehicleAndBoxes(benchmark::State& state) {
    const bool awake = state.range(0) != 0;
    PhysicsWorld world;
    auto ground = test::makeGround(world);
    auto lorry = test::makeLorry(world, {0, 0.2f, 0});
    // Declared after the world and before the colliders, so destruction runs colliders, then
    // bodies, then world, and no collider outlives the body it points to.
    std::vector<std::unique_ptr<PhysicsBody>> bodies;
    std::vector<std::unique_ptr<PhysicsCollider>> boxes;
    for (int i = 0; i < 200; ++i) {
        // The integer division makes rows of 20 boxes, 3 apart: i = 45 is column 5 of row 2,
        // giving x = -15 and z = 21.
        const glm::vec3 at(-30.0f + 3.0f * static_cast<float>(i % 20), 0.5f,
                           15.0f + 3.0f * static_cast<float>(i / 20));
        bodies.push_back(
            std::make_unique<PhysicsBody>(world, BodySettings{.position = at, .mass = 50.0f}));
        boxes.push_back(std::make_unique<PhysicsCollider>(
            world, ColliderSettings{.shape = BoxShape{{1, 1, 1}}, .body = bodies.back().get()}));
    }
    // These 250 steps run before the timed loop, so the settling is not measured.
    for (int i = 0; i < 250; ++i)
        world.step(test::kStep);
    lorry->vehicle.setInput(DriveInput{.throttle = 0.3f, .steering = 0.6f});

    for (auto _ : state) {
        if (awake) {
            // Repeated in every iteration because a body woken once could fall asleep again. The
            // 200 calls are timed along with the step.
            for (auto& body : bodies)
                body->wakeUp();
        }
        lorry->vehicle.update(test::kStep);
        world.step(test::kStep);
    }
    benchmark::DoNotOptimize(lorry->body.position());
}
BENCHMARK(physicsStepWithVehicleAndBoxes)
    ->ArgName("awake")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
