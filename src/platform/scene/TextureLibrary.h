// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/scene/Texture.h"

namespace gw {

// Textures named by asset path ("ui/lock.png"), each file read once and shared.
class TextureLibrary {
public:
    explicit TextureLibrary(std::string assetsDirectory) : assets_(std::move(assetsDirectory)) {}

    // Null for an empty path or an unreadable file; the error is logged once per path.
    std::shared_ptr<const Texture> get(const std::string& path);

private:
    std::string assets_;
    std::unordered_map<std::string, std::shared_ptr<const Texture>> loaded_;
};

}  // namespace gw
