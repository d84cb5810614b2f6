// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "app/autoplay/BoreTunnel.h"
#include "app/autoplay/DigAndLoad.h"
#include "app/autoplay/DriveToPoint.h"
#include "app/autoplay/LoadFromTheFace.h"
#include "app/autoplay/LoaderDeliveries.h"
#include "app/autoplay/WreckTargets.h"
#include "framework/screens/ScreenControl.h"
#include "platform/core/Ref.h"

namespace gw {
class Button;
class SceneObject;
class World;
}  // namespace gw

namespace Construction {
class Task;
}

// Plays the running mission to victory through the player's own inputs: it reads the current
// task, steers the vehicle with the virtual axes and taps on-screen buttons with the pointer;
// an ad that covers the game is closed with its close button first.
class Autopilot {
public:
    enum class State { Running, Won, Failed };

    explicit Autopilot(gw::World& world) : world_(world) {}

    // Call once a frame, after the input's frame began and before the world's frame.
    State update();
    const std::string& failure() const { return failure_; }

    // The hands the task workers in files of their own play with.
    gw::World& world() { return world_; }
    // True once the player's vehicle shows its control screen for `wanted`; taps the mode
    // button till then.
    bool inMode(Construction::ScreenControl::DrivingMode wanted);
    // Drives the current tracked or wheeled vehicle one frame towards `target`.
    void driveTowards(glm::vec3 target);

private:
    void tapButtonOnActiveScreen();
    // Taps the button over two frames (finger down, then up); false while it has none to tap.
    bool tap(gw::Button* button);
    // The active control screen's button that the named input button also presses.
    gw::Button* buttonForKey(const char* inputButton) const;
    void driveReachTask(const Construction::Task& task);
    void workFillTask();
    void workUnloadingTask(Construction::Task& task);
    void workSmoothTask(Construction::Task& task);
    void workMoveInsideTask(Construction::Task& task);
    void releaseControls();
    void reportDone(const Construction::Task& task);

    gw::World& world_;
    DriveToPoint driver_;
    DigAndLoad digger_;
    LoadFromTheFace faceLoader_;
    LoaderDeliveries loader_;
    BoreTunnel borer_;
    WreckTargets wrecker_;
    float tippedFor_ = 0.0f;  // s the bed has been held tipped in the current zone
    bool crossing_ = false;   // past the entry point of the patch being levelled
    bool pushing_ = false;    // behind the rock being pushed, on its line to the zone
    std::string failure_;
    gw::Ref<Construction::Task> lastTask_;
    int tapPhase_ = 0;  // 0 idle, 1 finger down since the last frame
    glm::vec2 lastTap_{0.0f};
    int tasksDone_ = 0;
};
