// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/render/TextureCache.h"

#include <iterator>

namespace gw {

// Keeps GPU copies of textures under their addresses and refreshes them on demand. get() uploads
// what is new or changed and stamps it with the current frame, keep() pins a set by going through
// get(), and endFrame() drops stale copies before it advances the frame count. The constructor
// fills the white fallback, so an OpenGL context must already be current.
TextureCache::TextureCache() {
    white_.upload(Texture());
}

// The reference survives later insertions, because each copy has its own heap allocation, but not
// the endFrame() that erases its entry.
const GpuTexture& TextureCache::get(const Texture* texture) {
    if (texture == nullptr)
        return white_;
    Entry& entry = entries_[texture];
    // Versions are unique across textures, so a new texture at a freed address differs too.
    if (!entry.gpu || entry.version != texture->version()) {
        if (!entry.gpu)
            entry.gpu = std::make_unique<GpuTexture>();
        entry.gpu->upload(*texture);
        ++uploads_;
        entry.version = texture->version();
    }
    entry.lastUsedFrame = frame_;
    return *entry.gpu;
}

void TextureCache::keep(const std::vector<const Texture*>& textures) {
    for (auto& [texture, entry] : entries_)
        entry.kept = false;
    for (const Texture* texture : textures) {
        if (texture != nullptr) {
            get(texture);
            entries_[texture].kept = true;
        }
    }
}

void TextureCache::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        const Entry& entry = it->second;
        // A copy last used in frame 10 survives the end of frame 130, as 130 - 10 is not above
        // 120, and goes at the end of frame 131.
        const bool unused = !entry.kept && frame_ - entry.lastUsedFrame > kFramesKept;
        it = unused ? entries_.erase(it) : std::next(it);
    }
    ++frame_;
}

}  // namespace gw
