// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace gw {

struct Time {
    double time = 0.0;             // s of scaled time since the world started
    float deltaTime = 0.0f;        // s; the physics step while physics-step callbacks run
    float fixedDeltaTime = 0.02f;  // s, the physics step
    float timeScale = 1.0f;        // 0 pauses, 1 is real time
    // s of real time one frame may advance at most: down to 4 frames a second the game keeps
    // time with the clock (a slow machine plays at its speed, not in slow motion).
    float maximumDeltaTime = 0.25f;
    double unscaledTime = 0.0;       // s of real time since the world started
    float unscaledDeltaTime = 0.0f;  // s
    std::uint64_t frameCount = 0;    // frames begun so far; the running frame's number
    std::uint64_t physicsStepCount = 0;
};

}  // namespace gw
