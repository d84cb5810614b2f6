// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputBindings.h"

namespace gw {

// Reads the bindings file. A file with any problem is not used in part: the built-in defaults
// are returned with every problem found, so one bad entry never leaves half the keys unbound.
//
// The file holds one object:
//   "deadZone": number 0..0.95 (optional, default 0.15)
//   "axes": [{"name", "positiveKeys", "negativeKeys", "gamepadAxes": [{"axis", "scale"}],
//             "positiveGamepadButtons", "negativeGamepadButtons"}]
//   "buttons": [{"name", "keys", "gamepadButtons"}]
// Keys are SDL scancode names ("W", "Left Shift"), gamepad names are SDL_GameController ones
// ("lefty", "righttrigger", "a", "dpup"); every list is optional, every name unique.
class InputBindingsFile {
public:
    enum class Source { File, MissingFileDefaults, DamagedFileDefaults };

    struct Result {
        InputBindings bindings;
        Source source = Source::File;
        // Each names the place in the file and what is wrong there.
        std::vector<std::string> problems;
        // One line for the log when the file was damaged; empty otherwise.
        std::string warning;
    };

    [[nodiscard]] static Result load(const std::filesystem::path& path);
    // fileName only labels the messages.
    [[nodiscard]] static Result parse(std::string_view text, std::string_view fileName);
};

}  // namespace gw
