// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

namespace bench {

// One window (off-screen unless the caller chose a video driver) and renderer for a whole
// benchmark program; the renderer is null, with the reason printed, when there is no GL.
struct OffscreenRenderer {
    std::unique_ptr<gw::Window> window;
    std::unique_ptr<gw::Renderer> renderer;

    static OffscreenRenderer& at(glm::ivec2 size) {
        static OffscreenRenderer made = [size] {
            OffscreenRenderer r;
            std::string error;
            gw::WindowSettings settings;
            settings.width = size.x;
            settings.height = size.y;
            settings.vsync = false;
            r.window = gw::Window::open(settings, error);
            if (r.window) {
                gw::RendererSettings rendererSettings;
                rendererSettings.showFrameTime = false;
                r.renderer = gw::Renderer::create(rendererSettings, error);
            }
            if (!r.renderer)
                std::fprintf(stderr, "cannot render: %s\n", error.c_str());
            return r;
        }();
        return made;
    }
};

// Keeps the "fps" counter of every run by benchmark name, so that a program can print the
// ratio of two runs at the end.
class FpsReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (const auto fps = run.counters.find("fps"); fps != run.counters.end())
                fps_[run.benchmark_name()] = fps->second;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Frames per second of the first run whose name holds `name`; 0 when none ran.
    double fps(const std::string& name) const {
        for (const auto& [run, fps] : fps_) {
            if (run.find(name) != std::string::npos)
                return fps;
        }
        return 0.0;
    }

private:
    std::map<std::string, double> fps_;
};

}  // namespace bench
