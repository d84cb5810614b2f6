// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"

// What the player or a script asked for on the command line.
struct CommandLine {
    bool help = false;
    bool headless = false;
    std::string scene = "Menu";
    int frames = -1;  // -1: run until the window closes
    gw::LogLevel logLevel = gw::LogLevel::Info;
    std::string dataDirectory;    // empty: the user's data folder
    std::string assetsDirectory;  // empty: found next to the executable
    std::string screenshot;       // PNG written after the last of --frames frames
    int width = 1280;             // window size (px)
    int height = 720;
    bool fullscreen = false;
    int mission = -1;           // mission index the level starts with; -1: the stored one
    bool autoplay = false;      // play the mission to victory through the player's inputs
    bool listMissions = false;  // print the level's missions and stop
    float timeLimit = 900.0f;   // s of game time autoplay may take
    bool stats = false;         // print the simulation frame's durations at the end
    std::string record;         // file the run's inputs are recorded to
    std::string replay;         // file of a recorded run to play back instead of live input
};

// Parses argv; on a mistake returns nothing and fills `error`.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);
const char* commandLineHelp();
