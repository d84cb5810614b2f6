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
    gw::SceneRenderer& scene = window.sceneRenderer();
    window.renderer().prepare(scene.prepare(screen), size);
    gw::RenderFrame frame;
    scene.build(screen, glm::vec2(size), frame);
    window.renderer().render(frame, size);
    window.window().swapBuffers();
    return true;
}
