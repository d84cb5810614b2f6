// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// Frames per second of the Game scene (mission 0 played by the autopilot) and of an empty
// scene (a camera and a sun), both rendered off-screen at 1280 x 720 with the simulation in
// the frame; printed as Game / empty, with the simulation frame's median inside the run (the
// world's frame alone, as `--stats` times it), the CPU time of all threads per frame (the
// software rasteriser's too: less swayed by other programs than the frame rate), the last
// frame's draw calls and triangles, and the GPU copies made while timing.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "GameWorld.h"
#include "platform/core/FrameTimeStats.h"
#include "platform/core/Log.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Light.h"
#include "platform/scene/RenderFrame.h"
#include "platform/scene/SceneRenderer.h"
#include "support/OffscreenBench.h"

namespace {

constexpr glm::ivec2 kSize{1280, 720};
constexpr float kFrameSeconds = 1.0f / 60.0f;
// Frames played before timing, so that the mission is under way.
constexpr int kWarmUpFrames = 120;

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Plays and draws frames; `moves` gives the player's input before each frame of the world,
// which alone is timed as the simulation frame (as `--stats` times it).
template <typename Moves>
void renderFrames(benchmark::State& state, gw::World& world, Moves moves) {
    bench::OffscreenRenderer& c = bench::OffscreenRenderer::at(kSize);
    if (!c.renderer) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    gw::SceneRenderer scene(GW_ASSETS_DIR);
    gw::RenderFrame frame;
    const glm::vec2 size(static_cast<float>(kSize.x), static_cast<float>(kSize.y));
    for (int i = 0; i < kWarmUpFrames; ++i) {
        moves();
        world.frame(kFrameSeconds);
    }
    c.renderer->prepare(scene.prepare(world), kSize);
    gw::FrameTimeStats simulation;
    int uploads = 0;
    const double cpuStart = processCpuSeconds();
    for (auto _ : state) {
        moves();
        const double before = world.time().time;
        const gw::FrameStopwatch stopwatch;
        world.frame(kFrameSeconds);
        simulation.record(stopwatch.wallSeconds(), stopwatch.cpuSeconds(),
                          world.time().time - before);
        scene.build(world, size, frame);
        c.renderer->render(frame, kSize);
        c.window->swapBuffers();
        glFinish();
        uploads += c.renderer->stats().meshUploads + c.renderer->stats().textureUploads;
    }
    state.counters["all_threads_cpu_ms"] =
        1e3 * (processCpuSeconds() - cpuStart) / static_cast<double>(state.iterations());
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    const gw::FrameTimeStats::Summary sim = simulation.summary();
    state.counters["sim_median_us"] = sim.wall.medianMicroseconds;
    state.counters["sim_cpu_median_us"] = sim.cpu.medianMicroseconds;
    state.counters["draw_calls"] = c.renderer->stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(c.renderer->stats().triangles);
    // GPU copies made inside the timed frames; the deformed ground's are the only ones expected.
    state.counters["uploads"] = uploads;
    state.SetLabel(c.renderer->glDescription() + ", " + std::to_string(c.renderer->msaaSamples()) +
                   "x MSAA");
}

void BM_EmptyScene(benchmark::State& state) {
    gw::World world;
    gw::SceneObject& camera = world.createObject("Camera");
    camera.node().setPosition({0.0f, 25.0f, -70.0f});
    camera.node().setEulerAngles({20.0f, 0.0f, 0.0f});
    camera.addComponent<gw::Camera>();
    world.createObject("Sun").addComponent<gw::Light>().node().setEulerAngles({50.0f, 30.0f, 0.0f});
    renderFrames(state, world, [] {});
}

void BM_GameScene(benchmark::State& state) {
    std::string error;
    std::unique_ptr<bench::GameWorld> game = bench::GameWorld::start(0, error);
    if (!game) {
        state.SkipWithError(error.c_str());
        return;
    }
    renderFrames(state, game->world(), [&] { game->playerMoves(); });
}

BENCHMARK(BM_EmptyScene)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GameScene)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // Runs without a display unless the caller chose a video driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    gw::Log::setMinimumLevel(gw::LogLevel::Error);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    bench::FpsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double emptyFps = reporter.fps("BM_EmptyScene");
    const double gameFps = reporter.fps("BM_GameScene");
    if (emptyFps > 0.0 && gameFps > 0.0) {
        std::printf("empty scene %.1f fps, Game scene %.1f fps: Game / empty %.2f\n", emptyFps,
                    gameFps, gameFps / emptyFps);
    }
    benchmark::Shutdown();
    return 0;
}
