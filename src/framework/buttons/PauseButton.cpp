// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/buttons/PauseButton.h"

#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenPause.h"
#include "missions/Registered.h"

void PauseButton::Click() {
    if (auto* gui = Construction::registered<Construction::GUIController>())
        gui->showScreen<Construction::ScreenPause>();
}
