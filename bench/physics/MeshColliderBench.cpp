// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include "platform/core/Mesh.h"
#include "platform/physics/BulletShape.h"
#include "platform/physics/PhysicsCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

using namespace gw;

constexpr int kGrid = 64;  // cells a side: 65 x 65 vertices, like a deformable patch of ground

Mesh groundMesh() {
    Mesh mesh;
    for (int z = 0; z <= kGrid; ++z) {
        for (int x = 0; x <= kGrid; ++x) {
            mesh.vertices.emplace_back(static_cast<float>(x), 0.0f, static_cast<float>(z));
        }
    }
    const auto at = [](int x, int z) { return static_cast<std::uint32_t>(z * (kGrid + 1) + x); };
    for (int z = 0; z < kGrid; ++z) {
        for (int x = 0; x < kGrid; ++x) {
            mesh.triangles.insert(mesh.triangles.end(), {at(x, z), at(x, z + 1), at(x + 1, z)});
            mesh.triangles.insert(mesh.triangles.end(),
                                  {at(x + 1, z), at(x, z + 1), at(x + 1, z + 1)});
        }
    }
    return mesh;
}

// Sinks (or raises back) an 8 x 8 vertex patch in the middle of the grid.
void pressPatch(Mesh& mesh, float depth) {
    for (int z = 28; z < 36; ++z) {
        for (int x = 28; x < 36; ++x)
            mesh.vertices[static_cast<std::size_t>(z * (kGrid + 1) + x)].y = -depth;
    }
}

// What a change of shape costs: the whole triangle tree built from scratch.
void meshColliderBuild(benchmark::State& state) {
    const Mesh mesh = groundMesh();
    for (auto _ : state)
        benchmark::DoNotOptimize(BulletShape::build(MeshShape{&mesh}));
}
BENCHMARK(meshColliderBuild)->Unit(benchmark::kMicrosecond);

// What a dig costs: the moved vertices taken in and the tree refitted over the patch only.
void meshColliderPatchRefit(benchmark::State& state) {
    PhysicsWorld world;
    Mesh mesh = groundMesh();
    PhysicsCollider collider(world, ColliderSettings{.shape = MeshShape{&mesh}});
    float depth = 0.5f;
    for (auto _ : state) {
        depth = -depth;
        pressPatch(mesh, depth);
        benchmark::DoNotOptimize(collider.updateMesh(mesh));
    }
}
BENCHMARK(meshColliderPatchRefit)->Unit(benchmark::kMicrosecond);

// The same dig handed back the way ground deformation does it: no mesh, then the mesh.
void meshColliderNoneThenMesh(benchmark::State& state) {
    PhysicsWorld world;
    Mesh mesh = groundMesh();
    PhysicsCollider collider(world, ColliderSettings{.shape = MeshShape{&mesh}});
    float depth = 0.5f;
    for (auto _ : state) {
        depth = -depth;
        pressPatch(mesh, depth);
        benchmark::DoNotOptimize(collider.setShape(MeshShape{nullptr}));
        benchmark::DoNotOptimize(collider.setShape(MeshShape{&mesh}));
    }
}
BENCHMARK(meshColliderNoneThenMesh)->Unit(benchmark::kMicrosecond);

}  // namespace
