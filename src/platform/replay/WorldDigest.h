// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace gw {

class World;

// A fingerprint of what a player can see of the world's state: its clock and every active
// object's name and local pose, in hierarchy order. Two runs fed the same input agree on it
// frame for frame; the first frame they differ shows where a playback left its recording.
std::uint64_t worldDigest(const World& world);

}  // namespace gw
