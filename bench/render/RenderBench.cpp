// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// Frames per second of a busy frame (2,000 boxes, 50 UI widgets) and of an empty frame at
// 1280 x 720, with the busy frame's rate as a share of the empty one's and the OpenGL renderer
// they ran on.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/MeshPrimitives.h"
#include "support/OffscreenBench.h"

namespace {

// Times the drawing of one prepared frame over and over, once almost empty and once loaded, and
// compares the two rates. Each benchmark builds its frame before the timed loop and passes it to
// renderFrames, which draws with the shared renderer and leaves the rate in the "fps" counter. The
// reporter in main collects those counters during the run, so the ratio is worked out only after
// all benchmarks have finished. Every use of the renderer passes this size, since only the first
// call creates the window.
constexpr glm::ivec2 kSize{1280, 720};

struct Meshes {
    gw::Mesh box = gw::MeshPrimitives::box({1.0f, 1.0f, 1.0f});
    gw::Mesh ground = gw::MeshPrimitives::planeGrid({400.0f, 400.0f}, 40, 40);
};

gw::RenderFrame emptyFrame() {
    gw::RenderFrame frame;
    frame.camera.position = {0.0f, 25.0f, -70.0f};
    frame.camera.rotation = glm::quat(glm::radians(glm::vec3(20.0f, 0.0f, 0.0f)));
    return frame;
}

// The draws hold pointers to the meshes in `c`, so `c` must outlive the returned frame.
gw::RenderFrame busyFrame(const Meshes& c) {
    gw::RenderFrame frame = emptyFrame();
    frame.draws.push_back({&c.ground, glm::mat4(1.0f), {{0.6f, 0.55f, 0.45f, 1.0f}}, true});
    // The fixed seed gives the same boxes on each call, which keeps repeated runs comparable.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-60.0f, 60.0f);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < 2000; ++i) {
        const glm::vec3 size(0.5f + 2.0f * unit(random), 0.5f + 3.0f * unit(random),
                             0.5f + 2.0f * unit(random));
        const glm::vec3 position(spread(random), 0.5f * size.y, spread(random));
        // Applied from the inside out: scale, turn about the vertical, then move. Scaling after
        // the turn would skew the boxes.
        const glm::mat4 world =
            glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), position), unit(random) * 6.28f,
                                   glm::vec3(0.0f, 1.0f, 0.0f)),
                       size);
        frame.draws.push_back(
            {&c.box, world, {{unit(random), unit(random), unit(random), 1.0f}}, true});
    }
    for (int i = 0; i < 50; ++i) {
        // Five columns by ten rows: i = 7 is column 2 of row 1, at (500, 80). The last button ends
        // at (1200, 608), inside the frame.
        const glm::vec2 position(20.0f + 240.0f * (i % 5), 20.0f + 60.0f * (i / 5));
        gw::UiRect button;
        button.position = position;
        button.size = {220.0f, 48.0f};
        button.color = {0.12f, 0.14f, 0.18f, 0.8f};
        button.cornerRadius = 10.0f;
        gw::UiText label;
        char text[32];
        std::snprintf(text, sizeof(text), "Кнопка %d", i);
        label.text = text;
        label.position = position;
        label.size = button.size;
        label.fontSize = 20.0f;
        label.horizontalAlign = gw::HorizontalAlign::Center;
        label.verticalAlign = gw::VerticalAlign::Middle;
        frame.ui.add(button);
        frame.ui.add(std::move(label));
    }
    return frame;
}

void renderFrames(benchmark::State& state, const gw::RenderFrame& frame) {
    bench::OffscreenRenderer& c = bench::OffscreenRenderer::at(kSize);
    // Returning before the loop leaves no "fps" counter, so the reporter later gives 0 for this
    // run.
    if (!c.renderer) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    for (auto _ : state) {
        c.renderer->render(frame, kSize);
        c.window->swapBuffers();
        // Waits until the GL commands are complete, so an iteration covers the drawing and not
        // just its queueing.
        glFinish();
    }
    // Divided by the elapsed time, which UseRealTime makes wall-clock time: 300 iterations in 2 s
    // give 150.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(c.renderer->glDescription());
}

void BM_EmptyFrame(benchmark::State& state) {
    renderFrames(state, emptyFrame());
}

void BM_BoxesAndWidgets(benchmark::State& state) {
    // Static because the library may call this function several times while it looks for an
    // iteration count.
    static const Meshes meshes;
    renderFrames(state, busyFrame(meshes));
}

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BoxesAndWidgets)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // Runs without a display unless the caller chose a video driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Takes the library's own flags out of argv, so whatever remains for the next check is
    // unknown.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    bench::FpsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const auto& c = bench::OffscreenRenderer::at(kSize); c.renderer)
        std::printf("GL renderer: %s\n", c.renderer->glDescription().c_str());
    // Looked up by part of the name, as the reported name carries a suffix such as "/real_time".
    const double emptyFps = reporter.fps("BM_EmptyFrame");
    const double busyFps = reporter.fps("BM_BoxesAndWidgets");
    // A rate is 0 when its benchmark was filtered out or skipped; the check also prevents a
    // division by zero.
    if (emptyFps > 0.0 && busyFps > 0.0) {
        std::printf("empty frame %.1f fps, 2000 boxes + 50 widgets %.1f fps: busy / empty %.2f\n",
                    emptyFps, busyFps, busyFps / emptyFps);
    }
    benchmark::Shutdown();
    return 0;
}
