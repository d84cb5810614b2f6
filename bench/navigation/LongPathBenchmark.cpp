// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "GameComponents.h"
#include "navigation/KeyWayPoint.h"
#include "navigation/NavigationComponents.h"
#include "navigation/NavigationController.h"
#include "navigation/Path.h"
#include "navigation/PathsMap.h"
#include "platform/PlatformComponents.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace {

constexpr float kSpacing = 50.0f;  // m between neighbouring key points
constexpr int kWayPointsPerPath = 3;

// A square grid of key points, each joined to its right and forward neighbours by a path of a
// few way points. Of the paths inside the border `keepShare` survive (a fixed seed picks them),
// which sends the greedy search into dead ends; the border keeps the corners connected.
struct GridGraph {
    gw::World world;
    Construction::NavigationController* nav = nullptr;
    std::vector<KeyWayPoint*> keys;

    GridGraph(int side, double keepShare) {
        gw::registerPlatformComponents();
        registerGameComponents();
        registerNavigationComponents();
        auto& map = world.createObject("Graph").addComponent<Construction::PathsMap>();
        nav = &world.createObject("Navigation").addComponent<Construction::NavigationController>();
        nav->paths = &map;
        for (int z = 0; z < side; ++z) {
            for (int x = 0; x < side; ++x) {
                gw::SceneObject& o =
                    world.createObject("K" + std::to_string(x) + "_" + std::to_string(z));
                o.node().setPosition({x * kSpacing, 0.0f, z * kSpacing});
                keys.push_back(&o.addComponent<KeyWayPoint>());
            }
        }
        std::mt19937 random(20240611);
        std::bernoulli_distribution keep(keepShare);
        const auto onBorder = [side](int i) { return i == 0 || i == side - 1; };
        for (int z = 0; z < side; ++z) {
            for (int x = 0; x < side; ++x) {
                if (x + 1 < side && (onBorder(z) || keep(random)))
                    join(map, key(side, x, z), key(side, x + 1, z));
                if (z + 1 < side && (onBorder(x) || keep(random)))
                    join(map, key(side, x, z), key(side, x, z + 1));
            }
        }
    }

    KeyWayPoint& key(int side, int x, int z) { return *keys[std::size_t(z * side + x)]; }

    void join(Construction::PathsMap& map, KeyWayPoint& start, KeyWayPoint& finish) {
        gw::SceneObject& o = world.createObject("Path", &map.node());
        auto& path = o.addComponent<Construction::Path>();
        path.startKeyPoint = &start;
        path.finishKeyPoint = &finish;
        const glm::vec3 from = start.node().position();
        const glm::vec3 to = finish.node().position();
        for (int i = 1; i <= kWayPointsPerPath; ++i) {
            gw::SceneObject& p = world.createObject("WayPoint", &o.node());
            p.node().setPosition(from + (to - from) * (float(i) / (kWayPointsPerPath + 1)));
            path.waypoints.emplace_back(&p.addComponent<WayPoint>());
        }
        map.paths.emplace_back(&path);
    }
};

// Corner to corner: the way a reach task asks for its route, all way points switched off
// first, as the reach task does.
void LongPath(benchmark::State& state, double keepShare) {
    gw::Log::setMinimumLevel(gw::LogLevel::Warning);
    const int side = int(state.range(0));
    GridGraph graph(side, keepShare);
    KeyWayPoint& start = graph.key(side, 0, 0);
    KeyWayPoint& goal = graph.key(side, side - 1, side - 1);
    graph.nav->TurnOffAllWaypoints();
    std::size_t points = 0;
    for (auto _ : state) {
        const WayPointList route = graph.nav->GetLongPathFromAToB(&start, &goal);
        points = route.size();
        benchmark::DoNotOptimize(points);
    }
    state.counters["keyPoints"] = double(side * side);
    state.counters["routePoints"] = double(points);
}

void BM_LongPathFullGrid(benchmark::State& state) {
    LongPath(state, 1.0);
}
void BM_LongPathGridWithGaps(benchmark::State& state) {
    LongPath(state, 0.7);
}

BENCHMARK(BM_LongPathFullGrid)->Arg(32)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongPathGridWithGaps)->Arg(32)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
