// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "CommandLine.h"
#include "Session.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/scene/SceneRenderer.h"

// The window of a windowed run with its renderer. It opens before the first scene is built and
// shows the loading screen at once, so the player sees the game start while the scene loads.
class GameWindow {
public:
    // Nothing, with `error` saying why, when the window or the renderer cannot start.
    static std::unique_ptr<GameWindow> open(Session& session, const CommandLine& cl,
                                            std::string& error);

    gw::Window& window() { return *window_; }
    gw::Renderer& renderer() { return *renderer_; }
    gw::SceneRenderer& sceneRenderer() { return sceneRenderer_; }

private:
    explicit GameWindow(const std::string& assetsDirectory) : sceneRenderer_(assetsDirectory) {}

    std::unique_ptr<gw::Window> window_;
    std::unique_ptr<gw::Renderer> renderer_;  // after the window: it needs the window's context
    gw::SceneRenderer sceneRenderer_;
};
