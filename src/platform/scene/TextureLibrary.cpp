// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/TextureLibrary.h"

#include "platform/core/Log.h"
#include "platform/core/SceneCatalog.h"

namespace gw {

// Serves a texture from the map of earlier results, or resolves the path under the assets folder,
// decodes the file and stores the outcome before sharing it.
std::shared_ptr<const Texture> TextureLibrary::get(const std::string& path) {
    if (path.empty())
        return nullptr;
    const auto found = loaded_.find(path);
    if (found != loaded_.end())
        return found->second;
    std::string error = "the path must be inside the assets folder";
    std::optional<Texture> texture;
    if (const std::optional<std::string> file = assetFile(assets_, path))
        texture = Texture::load(*file, error);
    std::shared_ptr<const Texture> shared;
    if (texture) {
        shared = std::make_shared<const Texture>(std::move(*texture));
    } else {
        logError("Cannot show texture \"", path, "\": ", error);
    }
    // A failure is stored as null too, so the next request for that path ends at the lookup,
    // without another read.
    loaded_.emplace(path, shared);
    return shared;
}

}  // namespace gw
