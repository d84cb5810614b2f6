// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/machines/ConcreteHoseButton.h"

#include "vehicles/machines/PumpController.h"

void ConcreteHoseButton::Click() {
    if (PumpController* pump = PumpController::ofCurrentCar())
        pump->OnHoseButtonClicked();
}
