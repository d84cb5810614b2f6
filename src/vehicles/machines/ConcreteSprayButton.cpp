// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/machines/ConcreteSprayButton.h"

#include "platform/core/SceneObject.h"
#include "vehicles/machines/PumpController.h"

// Forwards a press to the driven pump and colours the picture from its concreteClicked each late
// frame. A spray change made elsewhere therefore shows as well, and no driven pump counts as not
// spraying.
void ConcreteSprayButton::Click() {
    if (PumpController* pump = PumpController::ofCurrentCar())
        pump->OnConcreteButtonClicked();
}

void ConcreteSprayButton::onStart() {
    look_.keepOwnColor(object());
}

void ConcreteSprayButton::onLateFrame() {
    const PumpController* pump = PumpController::ofCurrentCar();
    look_.show(object(), pump && pump->concreteClicked, sprayingColor);
}
