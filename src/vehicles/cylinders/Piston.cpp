// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/cylinders/Piston.h"

#include <cmath>

#include "platform/core/Log.h"

// Keeps a cylinder body aimed at its far anchor. Init aims it once; UpdatePiston is for the owner
// to call after the anchors have moved. It stretches and centres the body if asked, then aims it,
// since the direction to the anchor depends on where the body stands, and redraws the hoses last.
void Piston::describe(gw::TypeBuilder<Piston>& t) {
    t.field("pistonName", &Piston::pistonName);
    t.field("part", &Piston::part);
    t.field("pos1", &Piston::pos1);
    t.field("pos2", &Piston::pos2);
    t.field("updatePistonSize", &Piston::updatePistonSize);
    t.field("axisToRotate", &Piston::axisToRotate);
    t.field("activePistonParts", &Piston::activePistonParts);
}

void Piston::Init() {
    if (part && pos2)
        part->node().lookAt(pos2->node());
}

void Piston::UpdatePiston() {
    if (!part || !pos1 || !pos2) {
        gw::logError(pistonName, " not setuped correctly!!!");
        return;
    }
    gw::Node& body = part->node();
    const glm::vec3 nearEnd = pos1->node().position();
    const glm::vec3 farEnd = pos2->node().position();
    if (updatePistonSize) {
        const glm::vec3 scale = body.localScale();
        // Only the world X difference counts: anchors at x = 1 and x = 4 give a scale of 3,
        // whatever their Y and Z.
        body.setLocalScale({std::abs(nearEnd.x - farEnd.x), scale.y, scale.z});
        body.setPosition((nearEnd + farEnd) * 0.5f);
    }
    const int axis = static_cast<int>(axisToRotate);
    // The values 0 to 2 all aim the body the same way; another value leaves its rotation alone.
    if (axis >= 0 && axis <= 2)
        body.lookAt(farEnd);
    for (ActivePistonPart& hose : activePistonParts)
        hose.UpdatePart();
}
