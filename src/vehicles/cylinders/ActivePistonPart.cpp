// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/cylinders/ActivePistonPart.h"

// Redraws a hose between its two end nodes. Piston::UpdatePiston calls UpdatePart after it has
// moved the cylinder body, so ends that ride on the body are read at their new places.
void ActivePistonPart::describe(gw::TypeBuilder<ActivePistonPart>& t) {
    t.field("line", &ActivePistonPart::line);
    t.field("pos1", &ActivePistonPart::pos1);
    t.field("pos2", &ActivePistonPart::pos2);
}

void ActivePistonPart::UpdatePart() {
    gw::LineRenderer* hose = line.get();
    if (!hose || !pos1 || !pos2)
        return;
    hose->setPosition(0, pos1->node().position());
    hose->setPosition(1, pos2->node().position());
}
