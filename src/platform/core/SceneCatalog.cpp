// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/core/SceneCatalog.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace gw {

namespace fs = std::filesystem;

// Maps scene names to files and keeps asset paths inside the assets directory. Names are lowered
// both when stored and when looked up, so the two always agree.
std::string toLower(std::string_view text) {
    std::string out(text);
    // std::tolower is undefined for negative values, so each char passes through unsigned char
    // first.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

void SceneCatalog::setAssetsDirectory(std::string directory) {
    assets_ = std::move(directory);
}

void SceneCatalog::scanScenes() {
    std::error_code ec;
    // A missing folder sets ec, and the loop then does not run.
    const fs::path folder = fs::path(assets_) / "scenes";
    // Stepping on can fail too (a folder that vanishes); the throwing ++ would end the game.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".json")
            addScene(it->path().stem().string(), it->path().string());
    }
}

void SceneCatalog::addScene(std::string_view name, std::string path) {
    // A name that differs only in case replaces the earlier file.
    scenes_[toLower(name)] = std::move(path);
}

std::optional<std::string> SceneCatalog::findScene(std::string_view name) const {
    auto it = scenes_.find(toLower(name));
    if (it == scenes_.end())
        return std::nullopt;
    return it->second;
}

std::optional<std::string> SceneCatalog::resolve(std::string_view relativePath) const {
    return assetFile(assets_, relativePath);
}

std::optional<std::string> assetFile(std::string_view assetsDirectory,
                                     std::string_view relativePath) {
    // Normalising first lets "a/../b" pass as "b", while "a/../../b" becomes "../b" and is
    // refused.
    const fs::path p = fs::path(relativePath).lexically_normal();
    if (p.empty() || p.has_root_path() || *p.begin() == "..")
        return std::nullopt;
    return assetsDirectory.empty() ? p.string() : (fs::path(assetsDirectory) / p).string();
}

}  // namespace gw
