// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace missions_test {

// The test level: controllers, a lorry (Track) at (5, 0, 5), a digger (Excavator, work mode,
// followed at its "Cab"), a "Start" node at (10, 0, 20) turned 90 degrees, every screen with a
// witnessed panel, and ten one-task missions "Mission0".."Mission9" starting at "Start".
std::string levelPath();
std::string menuPath();

// The test level with its missions replaced by `missions`, a JSON list of mission objects that
// each have an id, and the progress store starting mission `currentMission`.
std::string levelWith(std::string_view missions, int currentMission = 0);

}  // namespace missions_test
