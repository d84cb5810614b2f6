// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Settings.h"
#include "platform/input/InputEvent.h"
#include "platform/services/LocalAdsSettings.h"

namespace gw {

// How a recorded run began: everything a playback sets up the same way before its first frame.
struct ReplayStart {
    std::string version;      // the game's version
    std::string build;        // the executable's build id, hex; empty when it carries none
    std::string content;      // fingerprint of the assets folder, hex
    std::uint32_t seed = 0;   // the world's random seed
    std::string scene;        // the first scene
    int mission = -1;         // the mission the level started with; -1: the stored one
    glm::vec2 display{0.0f};  // px, the display's size at the start
    LocalAdsSettings ads;
    std::map<std::string, Settings::Value> settings;  // the settings store as the run found it
};

// One rendered frame of a recorded run.
struct ReplayFrame {
    float seconds = 0.0f;                 // the frame time the world was given
    std::optional<glm::vec2> display;     // px, when the display's size changed before the frame
    std::vector<InputEvent> input;        // in the order the feeders made them
    std::optional<std::uint64_t> digest;  // the world's state after the frame (see WorldDigest.h)
    std::vector<std::string> marks;       // what the game reached in the frame ("victory")
};

struct Replay {
    ReplayStart start;
    std::vector<ReplayFrame> frames;
};

}  // namespace gw
