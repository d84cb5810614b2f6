// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace gw {
class World;
}

// Shows the loading screen (which also lifts a pause), then loads `scene` at the end of the frame.
void loadBehindLoadingScreen(gw::World& world, std::string_view scene);
