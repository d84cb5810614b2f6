// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/machines/TrackScroll.h"

namespace {

constexpr float kMovingSpeed = 0.03f;  // m/s: slower than this the machine counts as standing
constexpr float kTurnScroll = 3.0f;    // texture units per second at full turn

void shift(gw::MeshRenderer* track, int coordinate, float by) {
    if (track)
        track->material.textureOffset[coordinate] += by;
}

}  // namespace

void scrollTracks(gw::MeshRenderer* left, gw::MeshRenderer* right, TrackCoordinate coordinate,
                  float travel, float turn, float speed, float dt) {
    const int c = static_cast<int>(coordinate);
    // The speed has no sign, so reversing scrolls the same way as going forward.
    if (travel > 0.0f || speed > kMovingSpeed) {
        shift(left, c, -speed * dt);
        shift(right, c, -speed * dt);
    } else if (travel < 0.0f) {
        shift(left, c, speed * dt);
        shift(right, c, speed * dt);
    }
    shift(left, c, -kTurnScroll * turn * dt);
    shift(right, c, kTurnScroll * turn * dt);
}
