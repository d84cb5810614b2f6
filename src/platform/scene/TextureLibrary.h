// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/scene/Texture.h"
#include "platform/ui/Sprite.h"

namespace gw {

// Textures named by asset path ("ui/lock.png"), each file read once and shared.
class TextureLibrary {
public:
    explicit TextureLibrary(std::string assetsDirectory) : assets_(std::move(assetsDirectory)) {}

    // Null for an empty path or an unreadable file; the error is logged once per path.
    std::shared_ptr<const Texture> get(const std::string& path);
    // The texture of a picture made at run time, made once while the sprite lives.
    std::shared_ptr<const Texture> get(const std::shared_ptr<const Sprite>& sprite);

private:
    std::string assets_;
    std::unordered_map<std::string, std::shared_ptr<const Texture>> loaded_;
    struct MadeFromSprite {
        std::weak_ptr<const Sprite> sprite;
        std::shared_ptr<const Texture> texture;
    };
    std::unordered_map<const Sprite*, MadeFromSprite> fromSprites_;
};

}  // namespace gw
