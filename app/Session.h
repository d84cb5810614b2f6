// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "CommandLine.h"
#include "platform/core/World.h"

// One run of the game: the world with its engine services installed and the first scene
// loaded. Shared by the windowed and the headless runs.
class Session {
public:
    // Returns nothing and fills `error` when the assets, the settings or the scene fail.
    static std::unique_ptr<Session> start(const CommandLine& cl, const char* argv0,
                                          std::string& error);

    gw::World& world() { return *world_; }
    const std::string& assetsDirectory() const { return assets_; }

private:
    std::string assets_;
    std::unique_ptr<gw::World> world_;
};
