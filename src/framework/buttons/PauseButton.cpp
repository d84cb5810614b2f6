// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/buttons/PauseButton.h"

#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenPause.h"

// Asks the registered GUIController for the pause screen; with none registered, the click does
// nothing.
void PauseButton::Click() {
    if (auto* gui = Construction::registered<Construction::GUIController>())
        gui->showScreen<Construction::ScreenPause>();
}
