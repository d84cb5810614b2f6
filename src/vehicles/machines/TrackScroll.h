// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/scene/MeshRenderer.h"

// Which texture coordinate of the track materials scrolls.
enum class TrackCoordinate : int { U = 0, V = 1 };

// Scrolls two track textures for one frame: both the same way by the machine's speed whenever
// it moves (or is pushed forward), and in opposite directions by the turning stick.
//   travel: the travel stick, -1..1; turn: the turning stick, -1..1; speed: m/s; dt: s
void scrollTracks(gw::MeshRenderer* left, gw::MeshRenderer* right, TrackCoordinate coordinate,
                  float travel, float turn, float speed, float dt);
