// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/core/ParsedScene.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace gw {

// Turns a scene file into a JSON tree in two steps: the bytes are read into a string, then parsed
// under the file's path as the source name. Failures come back as an empty optional, and the scene
// functions also fill in `error`.
std::optional<std::string> readFileText(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               &std::fclose);
    if (!file)
        return std::nullopt;
    std::string text;
    std::error_code ec;
    // The size only saves reallocations; if it cannot be had, the loop still reads to the end.
    if (const std::uintmax_t size = std::filesystem::file_size(path, ec); !ec)
        text.reserve(static_cast<std::size_t>(size));
    char block[1 << 16];
    for (;;) {
        const std::size_t got = std::fread(block, 1, sizeof block, file.get());
        text.append(block, got);
        // A short block means end of file or a read error, which ferror tells apart below.
        if (got < sizeof block)
            break;
    }
    if (std::ferror(file.get()))
        return std::nullopt;
    return text;
}

std::optional<ParsedScene> readSceneFile(const std::string& path, std::string& error) {
    const std::optional<std::string> text = readFileText(path);
    if (!text) {
        error = "Cannot read scene file " + path;
        return std::nullopt;
    }
    return parseScene(*text, path, error);
}

std::optional<ParsedScene> parseScene(std::string_view text, std::string_view sourceName,
                                      std::string& error) {
    ParsedScene scene;
    scene.file = std::string(sourceName);
    try {
        // An empty text is not valid JSON either, so it ends in the handler.
        scene.root = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        error = scene.file + ": not valid JSON: " + e.what();
        return std::nullopt;
    }
    return scene;
}

}  // namespace gw
