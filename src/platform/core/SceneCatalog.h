// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace gw {

// Where scene files and other assets are: scene names map to files, ignoring letter case.
class SceneCatalog {
public:
    void setAssetsDirectory(std::string directory);
    const std::string& assetsDirectory() const { return assets_; }
    // Adds every scenes/*.json of the assets directory under its file name without extension.
    void scanScenes();
    void addScene(std::string_view name, std::string path);
    std::optional<std::string> findScene(std::string_view name) const;
    // The file of an asset path relative to the assets directory; nothing for a path that is
    // absolute or climbs out of it.
    std::optional<std::string> resolve(std::string_view relativePath) const;

private:
    std::string assets_;
    std::map<std::string, std::string> scenes_;  // lower-case name -> file
};

std::string toLower(std::string_view text);

// `relativePath` inside `assetsDirectory`, or nothing when the path is absolute, empty or climbs
// out with "..": a scene file names assets of the game, never other files of the machine.
std::optional<std::string> assetFile(std::string_view assetsDirectory,
                                     std::string_view relativePath);

}  // namespace gw
