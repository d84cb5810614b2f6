// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "StartLoadingScreen.h"

#include "GameWindow.h"
#include "platform/core/ParsedScene.h"
#include "platform/core/World.h"
#include "platform/scene/RenderFrame.h"

bool showStartLoadingScreen(const std::string& assetsDirectory, GameWindow& window,
                            std::string& error) {
    const std::optional<gw::ParsedScene> file =
        gw::readSceneFile(assetsDirectory + "/screens/Loading.json", error);
    if (!file)
        return false;
    gw::World screen;
    if (gw::LoadResult r = screen.loadParsedScene(*file); !r) {
        error = r.error;
        return false;
    }
    const glm::ivec2 size = window.window().drawableSize();
    // Nothing to prepare: its backdrop and text need no scene targets, and a picture would be
    // copied as it is first drawn, in this one frame.
    gw::SceneRenderer& scene = window.sceneRenderer();
    gw::RenderFrame frame;
    scene.build(screen, glm::vec2(size), frame);
    window.renderer().renderUi(frame, size);
    window.window().swapBuffers();
    return true;
}
