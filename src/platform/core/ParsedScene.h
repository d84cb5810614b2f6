// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Reflection.h"

namespace gw {

// A scene file read and parsed, not yet built into objects. Reading one touches no world, so it
// may happen on another thread while the window opens; World::loadParsedScene builds it.
struct ParsedScene {
    std::string file;  // as errors name it
    Json root;
};

// The whole file, read in one go; nothing when it cannot be read.
std::optional<std::string> readFileText(const std::string& path);
// Nothing, with `error` naming the file, for a file that cannot be read or is not JSON.
std::optional<ParsedScene> readSceneFile(const std::string& path, std::string& error);
std::optional<ParsedScene> parseScene(std::string_view text, std::string_view sourceName,
                                      std::string& error);

}  // namespace gw
