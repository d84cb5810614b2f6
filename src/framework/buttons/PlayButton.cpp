// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/buttons/PlayButton.h"

#include "framework/screens/GUIController.h"
#include "missions/Registered.h"

void PlayButton::Click() {
    if (auto* gui = Construction::registered<Construction::GUIController>())
        gui->showScreenForCurrentCar();
}
