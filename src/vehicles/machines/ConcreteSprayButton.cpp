// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/machines/ConcreteSprayButton.h"

#include "vehicles/machines/PumpController.h"

void ConcreteSprayButton::Click() {
    if (PumpController* pump = PumpController::ofCurrentCar())
        pump->OnConcreteButtonClicked();
}
