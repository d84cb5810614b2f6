// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/TextureLibrary.h"

#include <filesystem>

#include "platform/core/Log.h"

namespace gw {

std::shared_ptr<const Texture> TextureLibrary::get(const std::string& path) {
    if (path.empty())
        return nullptr;
    const auto found = loaded_.find(path);
    if (found != loaded_.end())
        return found->second;
    const std::filesystem::path file = std::filesystem::path(path).is_absolute()
                                           ? std::filesystem::path(path)
                                           : std::filesystem::path(assets_) / path;
    std::string error;
    std::optional<Texture> texture = Texture::load(file.string(), error);
    std::shared_ptr<const Texture> shared;
    if (texture) {
        shared = std::make_shared<const Texture>(std::move(*texture));
    } else {
        logError("Cannot show texture \"", path, "\": ", error);
    }
    loaded_.emplace(path, shared);
    return shared;
}

}  // namespace gw
