// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <cmath>
#include <memory>

#include <benchmark/benchmark.h>

#include "GameComponents.h"
#include "ground/Deformable.h"
#include "platform/core/Mesh.h"
#include "platform/core/World.h"
#include "platform/physics/MeshCollider.h"
#include "platform/scene/MeshFilter.h"
#include "vehicles/PlayerController.h"

namespace {

// Times world frames in which a moving vehicle presses its deformers into a flat grid of ground.
// The scene text supplies the objects, patch() the ground mesh, and the benchmark joins the two
// before any frame runs. Two untimed frames then let the scene settle before the loop moves the
// car and measures.
constexpr int kCells = 64;  // a side: 65 x 65 vertices
constexpr float kFrame = 1.0f / 60.0f;

// A vehicle with four deformers (two tracks, a bucket, a blade) over a 64 m patch of ground.
constexpr const char* kScene = R"({"name": "Bench", "objects": [
    {"id": "main", "name": "Main", "components": [
        {"type": "MainController", "fields": {"controllers": ["player"]}}]},
    {"id": "player", "name": "Player", "components": [
        {"type": "PlayerController", "fields": {"cars": ["car"]}}]},
    {"id": "car", "name": "Car", "position": [32, 0, 32], "components": [{"type": "Vehicle"}],
     "children": [
        {"name": "LeftTrack", "position": [-1.5, 1.2, 0], "components": [
            {"type": "Deformer", "fields": {"_spacing": 0.5}}]},
        {"name": "RightTrack", "position": [1.5, 1.2, 0], "components": [
            {"type": "Deformer", "fields": {"_spacing": 0.5}}]},
        {"name": "Bucket", "position": [0, 1.0, 6], "components": [
            {"type": "Deformer", "fields": {"_spacing": 0.8}}]},
        {"name": "Blade", "position": [0, 1.1, -3], "components": [
            {"type": "Deformer", "fields": {"_spacing": 1.0}}]}]},
    {"name": "Ground", "components": [{"type": "MeshFilter"}, {"type": "MeshCollider"},
        {"type": "Deformable", "fields": {"isNeedActiveAlways": true}}]}]})";

// Vertices are stored row by row with x running fastest, 1 m apart, so vertex (x, z) has index z *
// 65 + x. The surface lies at 1.5, above the deformers at 1.0 to 1.2, so they start out below it.
std::shared_ptr<gw::Mesh> patch() {
    auto mesh = std::make_shared<gw::Mesh>();
    const int side = kCells + 1;
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x)
            mesh->vertices.emplace_back(static_cast<float>(x), 1.5f, static_cast<float>(z));
    }
    for (int z = 0; z < kCells; ++z) {
        for (int x = 0; x < kCells; ++x) {
            const auto i = static_cast<std::uint32_t>(z * side + x);
            const auto s = static_cast<std::uint32_t>(side);
            // The cell at x = 2, z = 1 has i = 67 and s = 65, which gives triangles 67, 132, 68
            // and 68, 132, 133. This order winds both to face up, in line with the normals set
            // below.
            mesh->triangles.insert(mesh->triangles.end(),
                                   {i, i + s, i + 1, i + 1, i + s, i + s + 1});
        }
    }
    mesh->normals.assign(mesh->vertices.size(), glm::vec3(0.0f, 1.0f, 0.0f));
    return mesh;
}

// One frame of a world whose only work is one deformation step of the patch, with the vehicle
// driving a slow circle so that the dent moves and the collider refits every step.
void deformationStep(benchmark::State& state) {
    registerGameComponents();
    gw::World world;
    world.makeCurrent();
    if (!world.loadSceneFromText(kScene, "bench").ok) {
        state.SkipWithError("the bench scene does not load");
        return;
    }
    gw::SceneObject& ground = *world.findObject("Ground");
    // The scene text names no mesh for the ground, so it gets one here, ahead of the first frame.
    ground.getComponent<gw::MeshFilter>()->setSharedMesh(patch());
    gw::SceneObject& car = *world.findObject("Car");
    auto* players = ground.world().findFirst<Construction::PlayerController>();
    players->currentCar = car.getComponent<Construction::Vehicle>();
    // Run outside the loop so that work done once at the start stays out of the timing.
    world.frame(kFrame);
    world.frame(kFrame);

    float angle = 0.0f;
    for (auto _ : state) {
        // At a radius of 8 m, 0.02 rad moves the car 0.16 m a frame, and a lap takes about 314
        // frames before the same track is pressed again. The car's centre stays between 24 and 40
        // on both axes, so with the bucket 6 m ahead every deformer remains over the 64 m patch.
        angle += 0.02f;
        car.node().setPosition(
            {32.0f + 8.0f * std::cos(angle), 0.0f, 32.0f + 8.0f * std::sin(angle)});
        world.frame(kFrame);
    }
    // Read after the run from the filter's current mesh; the patch starts with 65 * 65 = 4225
    // vertices.
    state.counters["vertices"] =
        static_cast<double>(ground.getComponent<gw::MeshFilter>()->mesh()->vertices.size());
    // The list belongs to the class, not to this ground object; the scene text defines four
    // deformers.
    state.counters["deformers"] = static_cast<double>(Deformable::_deformers.size());
}
BENCHMARK(deformationStep)->Unit(benchmark::kMicrosecond);

}  // namespace
