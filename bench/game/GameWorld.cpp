// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "GameWorld.h"

#include <unistd.h>

#include <filesystem>

#include "GameComponents.h"
#include "framework/progress/DataController.h"
#include "platform/PlatformComponents.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/ProjectSettings.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Display.h"

namespace bench {
namespace fs = std::filesystem;
// Builds a playable level in a world of its own and advances it in fixed steps of 1/60 s. Setup
// runs from project settings and component types through the data directory, world, services and
// scene to the autopilot, which comes last. After that a caller alternates playerMoves() and
// step(), and destruction takes everything down again.
constexpr float kFrameSeconds = 1.0f / 60.0f;

std::unique_ptr<GameWorld> GameWorld::start(int mission, std::string& error) {
    if (gw::LoadResult r = gw::loadProjectSettings(GW_ASSETS_DIR "/project.json"); !r) {
        error = r.error;
        return nullptr;
    }
    gw::registerPlatformComponents();
    registerGameComponents();
    std::unique_ptr<GameWorld> game(new GameWorld());
    std::error_code ec;
    // The process id keeps two benchmark processes apart. Games in one process get the same path,
    // so destroy one before starting the next.
    game->dataDirectory_ =
        (fs::temp_directory_path(ec) / ("gw-bench-" + std::to_string(::getpid()))).string();
    fs::create_directories(game->dataDirectory_, ec);
    game->world_ = std::make_unique<gw::World>(
        std::make_shared<gw::Settings>(game->dataDirectory_ + "/settings.json"));
    gw::World& world = *game->world_;
    world.catalog().setAssetsDirectory(GW_ASSETS_DIR);
    world.catalog().scanScenes();
    const glm::vec2 size(1280.0f, 720.0f);
    world.setService(std::make_shared<gw::Display>(size));
    gw::InputSystem::install(world, size);
    gw::AudioSystem::install(world, false);
    if (gw::LoadResult r = world.loadSceneNow("Game"); !r) {
        error = r.error;
        return nullptr;
    }
    // The store comes with the loaded scene, so the mission can be set only now, and it must be
    // set before the first-frame steps that start it.
    if (auto* store = world.findFirst<Construction::DataController>())
        store->currentMission = mission;
    // As the game does: the mission starts before the first frame.
    world.runFirstFrameStepsAhead();
    game->pilot_ = std::make_unique<Autopilot>(world);
    return game;
}

GameWorld::~GameWorld() {
    // The autopilot was built on a reference to the world, so it goes first. It is still null when
    // start() gave up early.
    pilot_.reset();
    world_.reset();
    std::error_code ec;
    fs::remove_all(dataDirectory_, ec);
}

// The state returned is from before the world moves, so a caller can stop without stepping.
Autopilot::State GameWorld::playerMoves() {
    if (gw::InputSystem* input = world_->service<gw::InputSystem>()) {
        input->beginFrame();
        input->update(kFrameSeconds);
    }
    return pilot_->update();
}

void GameWorld::step() {
    world_->frame(kFrameSeconds);
}

}  // namespace bench
