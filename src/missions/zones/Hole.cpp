// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/zones/Hole.h"

#include "missions/zones/DrillZoneEnter.h"
#include "missions/zones/FillHoleZone.h"

namespace Construction {

// Publishes the state that the drill and fill tasks and their zones share; the hole has no
// behaviour of its own, and those others switch its looks.
void Hole::describe(gw::TypeBuilder<Hole>& t) {
    t.field("blackHole", &Hole::blackHole);
    t.field("whiteHole", &Hole::whiteHole);
    t.field("holeIndicator", &Hole::holeIndicator);
    t.field("fillZone", &Hole::fillZone);
    t.field("drillZone", &Hole::drillZone);
    t.field("freeSpaceInZone", &Hole::freeSpaceInZone);
}

}  // namespace Construction
