// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/PlatformComponents.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/impact/ImpactDeformation.h"
#include "platform/scene/MeshFilter.h"

namespace {

using namespace gw;

constexpr int kTargets = 5;

// Five demolition targets the size of the old town's (6 x 8 x 5 m walls with the level's
// deformation settings), kinematic until hit, their hulls following their meshes.
std::unique_ptr<World> targetsWorld() {
    registerPlatformComponents();
    auto world = std::make_unique<World>();
    std::string objects;
    for (int i = 0; i < kTargets; ++i) {
        objects += std::string(i ? "," : "") + R"({"name": "Target)" + std::to_string(i) +
                   R"(", "position": [)" + std::to_string(i * 12) + R"(, 4, 0], "components": [
            {"type": "MeshFilter", "fields": {"primitive": "Box", "size": [6, 8, 5]}},
            {"type": "Rigidbody", "fields": {"isKinematic": true}},
            {"type": "MeshCollider", "fields": {"convex": true, "useFilterMesh": true}},
            {"type": "ImpactDeformation", "fields": {"impactShape": "Flat",
                "impactType": "Fracture", "forceResistance": 0.1, "cellSize": 0.6}}]})";
    }
    const LoadResult r = world->loadSceneFromText(R"({"objects": [)" + objects + "]}", "bench");
    if (!r.ok)
        throw std::runtime_error(r.error);
    world->frame(0.02f);
    return world;
}

// All five targets struck at once, two contacts each, then the physics step that takes in
// their new hulls.
void BM_FiveTargetsHitAtOnce(benchmark::State& state) {
    auto world = targetsWorld();
    std::vector<ImpactDeformation*> targets = world->findAll<ImpactDeformation>();
    float side = 0.0f;
    for (auto _ : state) {
        side = side > 1.5f ? -1.5f : side + 0.7f;  // a fresh place each time
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const glm::vec3 centre(static_cast<float>(i) * 12.0f + side, 4.0f, -2.5f);
            const glm::vec3 contacts[] = {centre, centre + glm::vec3(0.4f, 0.5f, 0.0f)};
            benchmark::DoNotOptimize(targets[i]->impact(contacts, {0, 0, 1}, 25.0f));
        }
        world->frame(0.02f);
    }
    state.counters["vertices"] = static_cast<double>(
        targets.front()->object().getComponent<MeshFilter>()->mesh()->vertices.size());
}
BENCHMARK(BM_FiveTargetsHitAtOnce)->Unit(benchmark::kMillisecond);

// The same world's step with nothing hit, for comparison.
void BM_FiveTargetsStanding(benchmark::State& state) {
    auto world = targetsWorld();
    for (auto _ : state)
        world->frame(0.02f);
}
BENCHMARK(BM_FiveTargetsStanding)->Unit(benchmark::kMillisecond);

}  // namespace
