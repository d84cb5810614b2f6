// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace gw {
class World;
}

struct MissionEntry {
    int index;
    std::string name;
    std::string location;  // the object that groups the mission in the level
    std::string vehicle;   // the first task's vehicle kind, "none" for a show
};

// The missions of the loaded level, in unlock order.
std::vector<MissionEntry> listMissions(gw::World& world);
