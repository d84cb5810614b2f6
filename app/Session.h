// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "CommandLine.h"
#include "RunTape.h"
#include "StartupSteps.h"
#include "platform/core/ParsedScene.h"
#include "platform/core/World.h"

// One run of the game: the world with its engine services installed, then the first scene.
// Shared by the windowed and the headless runs.
class Session {
public:
    // Returns nothing and fills `error` when the assets, the settings, the replay or the name of
    // the first scene fail. The first scene's file is read and parsed on another thread from
    // here on, while the caller opens its window.
    static std::unique_ptr<Session> start(const CommandLine& cl, const char* argv0,
                                          StartupSteps steps, std::string& error);
    // Builds the first scene; false, with `error` saying why, when its file is not a scene.
    [[nodiscard]] bool loadStartScene(std::string& error);

    gw::World& world() { return *world_; }
    const std::string& assetsDirectory() const { return assets_; }
    // The mission the level starts with; -1: the stored one.
    int mission() const { return mission_; }
    // px: the window the run starts with.
    glm::vec2 displaySize() const { return displaySize_; }
    // The recording this run makes, or the one it plays back; null for plain play.
    RunTape* tape() { return tape_.get(); }
    // The steps of the start, from the program's start on.
    StartupSteps& startupSteps() { return steps_; }

private:
    struct ReadScene {
        std::optional<gw::ParsedScene> scene;
        std::string error;
    };

    explicit Session(StartupSteps steps) : steps_(std::move(steps)) {}

    StartupSteps steps_;
    std::string assets_;
    int mission_ = -1;
    glm::vec2 displaySize_{0.0f};
    std::unique_ptr<gw::World> world_;
    std::unique_ptr<RunTape> tape_;  // after the world: it lets go of the input first
    std::future<ReadScene> startScene_;
    std::future<void> parsedSceneFreed_;
};
