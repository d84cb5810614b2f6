// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

// What an operator does with the slew stick, the three levers and the door button to dig a
// bucket of soil and drop it into a bed, judged from what shows on screen: where the bucket is,
// whether soil shows in it, where the dig area and the bed are.
struct ExcavatorCommand {
    float slew = 0.0f;     // "ExcavatorHorizontal", positive turns the tower right
    float boom = 0.0f;     // -1, 0 or 1: lever ends, 1 raises
    float stick = 0.0f;    // 1 reaches out
    float bucket = 0.0f;   // 1 tips the bucket open, -1 curls it
    bool tapDoor = false;  // press the door button once
};

struct ExcavatorView {
    glm::vec3 tower{0.0f};         // the tower's position
    glm::vec3 towerForward{0.0f};  // where the arm points, world
    glm::vec3 bucket{0.0f};        // the bucket's position
    bool loaded = false;           // soil shows in the bucket
    bool doorOpen = false;
    glm::vec3 digPoint{0.0f};  // middle of the dig area
    glm::vec3 bedPoint{0.0f};  // middle of the bed's fill zone
    float bedTop = 0.0f;       // height the bucket must clear over the bed
};

// A slew value that slows as the tower comes round, never so slow that it stalls; `aimed` is
// set once the tower points at `target`.
float slewTowards(const ExcavatorView& v, glm::vec3 target, bool& aimed);

class DigAndLoad {
public:
    ExcavatorCommand update(const ExcavatorView& view, float seconds);

private:
    enum class Phase { Aim, Dig, Lift, Swing, Dump, Return };
    void enter(Phase phase);

    Phase phase_ = Phase::Aim;
    float inPhase_ = 0.0f;  // s since the phase began
};
