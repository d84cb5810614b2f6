// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/machines/ConcreteHoseButton.h"

#include "platform/core/SceneObject.h"
#include "vehicles/machines/PumpController.h"

// Passes a press to the pump being driven, if there is one. The picture is read back from the
// pump's hoseLiftDown each late frame, so the button keeps no hose state of its own.
void ConcreteHoseButton::Click() {
    if (PumpController* pump = PumpController::ofCurrentCar())
        pump->OnHoseButtonClicked();
}

void ConcreteHoseButton::onStart() {
    look_.keepOwnColor(object());
}

void ConcreteHoseButton::onLateFrame() {
    const PumpController* pump = PumpController::ofCurrentCar();
    look_.show(object(), pump && pump->hoseLiftDown, loweredColor);
}
