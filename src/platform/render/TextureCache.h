// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/GpuTexture.h"
#include "platform/scene/Texture.h"

namespace gw {

// GPU copies of the textures a frame uses, uploaded again when Texture::version() moves on.
// A null texture gives a white one, so untextured surfaces share the textured path.
class TextureCache {
public:
    TextureCache();
    const GpuTexture& get(const Texture* texture);
    // Uploads a scene's textures ahead of its frames and keeps them, used or not, until the
    // next call (see MeshCache::keep).
    void keep(const std::vector<const Texture*>& textures);
    // Frees the copies of textures that no frame has used for a while, unless they are kept.
    void endFrame();
    // Textures copied to the GPU so far, again after a change included.
    std::uint64_t uploads() const { return uploads_; }

private:
    static constexpr std::uint64_t kFramesKept = 120;

    struct Entry {
        std::unique_ptr<GpuTexture> gpu;
        std::uint64_t version = 0;
        std::uint64_t lastUsedFrame = 0;
        bool kept = false;
    };

    GpuTexture white_;
    std::unordered_map<const Texture*, Entry> entries_;
    std::uint64_t frame_ = 0;
    std::uint64_t uploads_ = 0;
};

}  // namespace gw
