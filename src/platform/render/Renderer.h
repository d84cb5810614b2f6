// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/render/RenderStats.h"
#include "platform/scene/RenderAssets.h"
#include "platform/scene/RenderFrame.h"
#include "platform/scene/Texture.h"

namespace gw {

struct RendererSettings {
    // 1 = off; clamped to what the driver offers; 0 = defaultMsaaSamples for the driver.
    int msaaSamples = 0;
    int shadowMapSize = 2048;   // texels per side, 256..8192
    bool showFrameTime = true;  // development builds only
};

// Draws RenderFrames with the OpenGL context current on the calling thread (see Window):
// shadows, lit meshes, sky, lines, particles, then the UI. Keeps GPU copies of meshes and
// textures between frames and refreshes them when their version changes. Every shader program
// is built by create(), so no frame waits for one.
class Renderer {
public:
    [[nodiscard]] static std::unique_ptr<Renderer> create(const RendererSettings& settings,
                                                          std::string& error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Copies a scene's meshes and textures to the GPU and keeps them until the next call, so
    // that its frames copy nothing; call it while the scene loads. size (px): the frames' size,
    // for which the render targets are made now too.
    void prepare(const RenderAssets& assets, const glm::ivec2& size);
    // Draws the frame at size (px) into the window's framebuffer; swap the window after.
    void render(const RenderFrame& frame, const glm::ivec2& size);
    // Draws only the frame's UI, over its camera's background colour, straight into the
    // window's framebuffer, for a loading screen at start: no scene target and no copy of it to
    // the window, which a software driver would first compile code for.
    void renderUi(const RenderFrame& frame, const glm::ivec2& size);
    // Draws the frame off-screen at any size (px) and returns its pixels.
    [[nodiscard]] Texture capture(const RenderFrame& frame, const glm::ivec2& size);
    // The pixels of the last frame drawn, as a screenshot.
    [[nodiscard]] Texture readPixels() const;
    [[nodiscard]] bool saveScreenshot(const std::string& path, std::string& error) const;

    // The OpenGL renderer and version strings, such as "llvmpipe (LLVM 15.0.6) | 4.5 ...".
    std::string glDescription() const;
    // Multisampling in use (1 = none).
    int msaaSamples() const { return settings_.msaaSamples; }
    // The figures of the last frame drawn.
    const RenderStats& stats() const { return stats_; }

    // Software rasterisers pay for every sample on the CPU, more than the whole scene costs, so
    // they draw without; graphics cards smooth edges with 4 samples.
    static int defaultMsaaSamples(std::string_view glRendererName);

private:
    struct Passes;

    explicit Renderer(const RendererSettings& settings);
    void draw(const RenderFrame& frame, const glm::ivec2& size);
    void ensureTargets(const glm::ivec2& size);

    RendererSettings settings_;
    RenderStats stats_;
    std::unique_ptr<Passes> passes_;
};

}  // namespace gw
