// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "GameWindow.h"

#include <cstdio>
#include <future>

#include "StartLoadingScreen.h"
#include "platform/core/Log.h"
#include "platform/scene/FontSet.h"

std::unique_ptr<GameWindow> GameWindow::open(Session& session, const CommandLine& cl,
                                             std::string& error) {
    StartupSteps& steps = session.startupSteps();
    // The UI fonts are read while the window opens; the renderer waits for them if it must.
    const std::future<void> fonts =
        std::async(std::launch::async | std::launch::deferred, [] { gw::FontSet::standard(); });
    std::unique_ptr<GameWindow> game(new GameWindow(session.assetsDirectory()));
    gw::WindowSettings settings;
    settings.width = static_cast<int>(session.displaySize().x);
    settings.height = static_cast<int>(session.displaySize().y);
    settings.fullscreen = cl.fullscreen;
    settings.vsync = cl.screenshot.empty();
    game->window_ = gw::Window::open(settings, error);
    if (!game->window_) {
        error = "cannot open a window: " + error;
        return nullptr;
    }
    steps.finish("window and GL");
    gw::RendererSettings rendererSettings;
    // 1 turns multisampling off, 2-8 sets the samples; absent or 0 lets the renderer choose.
    rendererSettings.msaaSamples = session.world().settings().getInt("MSAA_SAMPLES", 0);
    game->renderer_ = gw::Renderer::create(rendererSettings, error);
    if (!game->renderer_) {
        error = "cannot start the renderer: " + error;
        return nullptr;
    }
    gw::logInfo("Renderer: ", game->renderer_->glDescription(), ", ",
                game->renderer_->msaaSamples(), "x multisampling");
    steps.finish("renderer");
    std::string why;
    if (!showStartLoadingScreen(session.assetsDirectory(), *game, why))
        gw::logError("The loading screen cannot be shown: ", why);
    // The loading screen's world made itself current while it lived.
    session.world().makeCurrent();
    steps.finish("loading screen");
    if (cl.stats)
        printStartupFigures("first frame shown", steps);
    return game;
}
