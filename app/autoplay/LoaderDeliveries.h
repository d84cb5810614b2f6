// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

namespace gw {
class World;
}

namespace Construction {
class Task;
}

// What the front loader's driver sees: where the machine, its bucket, the stone pile and the
// zone to tip into are, how the arm and bucket stand, and whether stone shows in the bucket.
struct LoaderView {
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    float forwardSpeed = 0.0f;  // m/s along `forward`, negative reversing
    glm::vec3 bucket{0.0f};
    float armAngle = 0.0f;     // degrees raised from rest
    float bucketAngle = 0.0f;  // degrees rolled back from level on the arm
    bool loaded = false;
    glm::vec3 pile{0.0f};
    glm::vec3 zone{0.0f};
};

struct LoaderCommand {
    float throttle = 0.0f;  // "Vertical": -1 brakes, then reverses
    float steering = 0.0f;  // "Horizontal"
    float arm = 0.0f;       // the arm axis: 1 raises
    float bucket = 0.0f;    // the bucket axis: 1 rolls it back, -1 tips it forward
};

// Drives the loader between the pile and the zone: into the pile with the bucket down, roll it
// back full, back out, over to the zone with the arm up, tip, back out, and again.
class LoaderDeliveries {
public:
    LoaderCommand update(const LoaderView& view, float seconds);
    // Reads the current fill-content task's scene as a player sees it and sets the axes.
    void drive(gw::World& world, const Construction::Task& task);

private:
    enum class Phase { ToPile, Fill, BackFromPile, ToZone, Tip, BackFromZone };
    void enter(Phase phase);

    Phase phase_ = Phase::ToPile;
    float inPhase_ = 0.0f;  // s since the phase began
};
