// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/core/SceneCatalog.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace gw {

namespace fs = std::filesystem;

std::string toLower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

void SceneCatalog::setAssetsDirectory(std::string directory) {
    assets_ = std::move(directory);
}

void SceneCatalog::scanScenes() {
    std::error_code ec;
    const fs::path folder = fs::path(assets_) / "scenes";
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".json") {
            addScene(entry.path().stem().string(), entry.path().string());
        }
    }
}

void SceneCatalog::addScene(std::string_view name, std::string path) {
    scenes_[toLower(name)] = std::move(path);
}

std::optional<std::string> SceneCatalog::findScene(std::string_view name) const {
    auto it = scenes_.find(toLower(name));
    if (it == scenes_.end())
        return std::nullopt;
    return it->second;
}

std::string SceneCatalog::resolve(std::string_view relativePath) const {
    const fs::path p(relativePath);
    if (p.is_absolute() || assets_.empty())
        return p.string();
    return (fs::path(assets_) / p).string();
}

}  // namespace gw
