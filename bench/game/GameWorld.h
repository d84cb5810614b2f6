// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "app/autoplay/Autopilot.h"
#include "platform/core/World.h"

namespace bench {

// The level as the game starts it (without a sound device), at one mission, with the autopilot
// playing it through the player's inputs.
class GameWorld {
public:
    // Nothing when the assets or the scene fail to load (the reason is in `error`).
    static std::unique_ptr<GameWorld> start(int mission, std::string& error);
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    gw::World& world() { return *world_; }
    // One frame of input, autopilot and world at 1/60 s; false once the autopilot won or failed.
    bool frame() {
        const bool playing = playerMoves() == Autopilot::State::Running;
        step();
        return playing;
    }
    // The two halves of a frame: the player's input, given by the autopilot, which says how the
    // mission stands; then the world's frame (logic and physics), the part the game's figures
    // time.
    Autopilot::State playerMoves();
    void step();

private:
    GameWorld() = default;

    std::string dataDirectory_;
    std::unique_ptr<gw::World> world_;
    std::unique_ptr<Autopilot> pilot_;
};

}  // namespace bench
