// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "platform/core/Mesh.h"
#include "platform/scene/Texture.h"

namespace gw {

// The meshes and textures a scene may show, switched on or not, for the renderer to copy to the
// GPU while the scene loads. Borrowed, like a RenderFrame's meshes.
struct RenderAssets {
    std::vector<const Mesh*> meshes;
    std::vector<const Texture*> textures;
};

}  // namespace gw
