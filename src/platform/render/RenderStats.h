// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace gw {

// What the last frame cost the renderer, and the GPU copies it had to make while drawing it.
// A scene that was prepared when it loaded makes no copies in its frames (see
// Renderer::prepare).
struct RenderStats {
    int drawCalls = 0;          // meshes, shadows included
    std::size_t triangles = 0;  // drawn by those calls, every instance counted
    int meshUploads = 0;        // meshes copied to the GPU during the frame
    int textureUploads = 0;     // textures copied to the GPU during the frame
};

}  // namespace gw
