// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/buttons/PlayButton.h"

#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"

// Leaves the choice of screen to the GUIController; with none registered, the click does nothing.
void PlayButton::Click() {
    if (auto* gui = Construction::registered<Construction::GUIController>())
        gui->showScreenForCurrentCar();
}
