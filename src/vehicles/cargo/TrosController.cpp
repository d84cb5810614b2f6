// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/cargo/TrosController.h"

// Redraws the rope every frame by setting the line's first two points to the world positions of
// tross and hook; while one of the three references is missing, the line is left as it was.
void TrosController::describe(gw::TypeBuilder<TrosController>& t) {
    t.field("hook", &TrosController::hook);
    t.field("tross", &TrosController::tross);
    t.field("trossRenderer", &TrosController::trossRenderer);
}

void TrosController::onFrame() {
    gw::LineRenderer* line = trossRenderer.get();
    if (!line || !hook || !tross)
        return;
    line->setPosition(0, tross->node().position());
    line->setPosition(1, hook->node().position());
}
