// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/core/WorldInstance.h"

namespace {

// Measures scene loading, frame updates and instance lookup, with this small component as the load
// throughout. The loading benchmarks build their JSON text once before the timed loop, so only the
// load itself is timed, and a failed load is reported as an error. The other two build their
// objects directly in a world.
class Spinner : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<Spinner>& t) {
        t.field("speed", &Spinner::speed);
        t.field("partner", &Spinner::partner);
    }
    float speed = 1.0f;  // degrees per second
    gw::Ref<gw::SceneObject> partner;

protected:
    void onFrame() override { angle += speed * world().time().deltaTime; }

private:
    float angle = 0.0f;
};

// Lays the objects out in rows of 100, so number 250 stands at x 50, z 2. Each one's partner is
// the next, and the last wraps round to o0, which gives the loader a reference to resolve on every
// object, most of them pointing forward to one listed later.
std::string sceneOf(int objects) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < objects; ++i) {
        list.push_back(
            {{"id", "o" + std::to_string(i)},
             {"name", "Object" + std::to_string(i)},
             {"position", {i % 100, 0, i / 100}},
             {"components",
              {{{"type", "Spinner"},
                {"fields",
                 {{"speed", 2.5}, {"partner", "o" + std::to_string((i + 1) % objects)}}}}}}});
    }
    return nlohmann::json{{"name", "Bench"}, {"objects", list}}.dump();
}

void LoadScene5000Objects(benchmark::State& state) {
    // The scene text names its components by string, so the type has to be registered before the
    // first load.
    gw::ComponentRegistry::global().add<Spinner>("Spinner");
    const std::string text = sceneOf(5000);
    gw::World world;
    for (auto _ : state) {
        gw::LoadResult r = world.loadSceneFromText(text, "bench.json");
        if (!r)
            state.SkipWithError(r.error.c_str());
    }
    state.counters["objects"] = static_cast<double>(world.objectCount());
}
BENCHMARK(LoadScene5000Objects)->Unit(benchmark::kMillisecond);

// The deepest tree a scene file may hold, each level with a component: the loader's cost per
// object must not grow with its depth.
void LoadSceneNested100Deep(benchmark::State& state) {
    gw::ComponentRegistry::global().add<Spinner>("Spinner");
    nlohmann::json object = {{"name", "Leaf"}};
    // Built from the inside out: each pass wraps the tree so far as the only child of a new level,
    // so Level99 ends up at the root and the leaf lies beneath 100 levels.
    for (int depth = 0; depth < 100; ++depth) {
        object = {{"name", "Level" + std::to_string(depth)},
                  {"components", {{{"type", "Spinner"}, {"fields", {{"speed", 1.5}}}}}},
                  {"children", {object}}};
    }
    const std::string text = nlohmann::json{{"objects", {object}}}.dump();
    gw::World world;
    for (auto _ : state) {
        gw::LoadResult r = world.loadSceneFromText(text, "bench.json");
        if (!r)
            state.SkipWithError(r.error.c_str());
    }
}
BENCHMARK(LoadSceneNested100Deep)->Unit(benchmark::kMicrosecond);

void FrameWith10000Components(benchmark::State& state) {
    gw::World world;
    for (int i = 0; i < 5000; ++i) {
        // Two components on each of 5000 objects make the 10000 reported below.
        gw::SceneObject& o = world.createObject("o");
        o.addComponent<Spinner>();
        o.addComponent<Spinner>();
    }
    // One frame runs untimed, so first-frame work stays out of the measurement.
    world.frame(1.0f / 60.0f);
    for (auto _ : state)
        world.frame(1.0f / 60.0f);
    state.counters["components"] = 10000;
}
BENCHMARK(FrameWith10000Components)->Unit(benchmark::kMicrosecond);

// What a static instance lookup costs the game (the registry is asked many times a frame).
void StaticInstanceLookup(benchmark::State& state) {
    gw::World world;
    const gw::WorldInstance<Spinner> instance;
    instance.set(world, &world.createObject("Holder").addComponent<Spinner>());
    // Without this the compiler could drop the unused lookup and time an empty loop.
    for (auto _ : state)
        benchmark::DoNotOptimize(instance.get());
}
BENCHMARK(StaticInstanceLookup);

}  // namespace
