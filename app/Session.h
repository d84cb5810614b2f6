// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "CommandLine.h"
#include "RunTape.h"
#include "platform/core/World.h"

// One run of the game: the world with its engine services installed and the first scene
// loaded. Shared by the windowed and the headless runs.
class Session {
public:
    // Returns nothing and fills `error` when the assets, the settings, the scene or the replay
    // fail.
    static std::unique_ptr<Session> start(const CommandLine& cl, const char* argv0,
                                          std::string& error);

    gw::World& world() { return *world_; }
    const std::string& assetsDirectory() const { return assets_; }
    // The mission the level starts with; -1: the stored one.
    int mission() const { return mission_; }
    // px: the window the run starts with.
    glm::vec2 displaySize() const { return displaySize_; }
    // The recording this run makes, or the one it plays back; null for plain play.
    RunTape* tape() { return tape_.get(); }
    // When start() began, before the settings and the scene were read.
    std::chrono::steady_clock::time_point startedAt() const { return startedAt_; }

private:
    std::chrono::steady_clock::time_point startedAt_;
    std::string assets_;
    int mission_ = -1;
    glm::vec2 displaySize_{0.0f};
    std::unique_ptr<gw::World> world_;
    std::unique_ptr<RunTape> tape_;  // after the world: it lets go of the input first
};
