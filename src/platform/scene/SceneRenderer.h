// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/scene/GroundDetail.h"
#include "platform/scene/RenderAssets.h"
#include "platform/scene/RenderFrame.h"
#include "platform/scene/TextureLibrary.h"

namespace gw {

class SceneObject;
class World;

// Turns what a world shows into a RenderFrame: the main camera's view (or the first active
// camera's), the first active light, every enabled mesh renderer, line and particle effect of
// the active objects, and the UI laid out for the screen. It reads the scene and never
// changes it; only its own caches of textures and packed grounds fill up.
class SceneRenderer {
public:
    explicit SceneRenderer(std::string assetsDirectory) : textures_(std::move(assetsDirectory)) {}

    // frame is cleared first, so one frame can be reused from call to call.
    void build(const World& world, glm::vec2 screenSize, RenderFrame& frame);
    // Reads every texture file the world's objects name, switched on or not, and lists what
    // they may show, so that the renderer copies it all before the first frame (see
    // Renderer::prepare). Call it when a scene has loaded.
    RenderAssets prepare(World& world);

private:
    void collect(const SceneObject& root, RenderAssets& assets);
    void buildUi(const World& world, glm::vec2 screenSize, UiDrawList& ui);
    void loadGround(GroundLayers& ground);

    TextureLibrary textures_;
    // By layer paths and tile sizes: packing is done once, while the scene loads.
    std::map<std::string, std::shared_ptr<const GroundDetail>> grounds_;
};

}  // namespace gw
