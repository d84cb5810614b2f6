// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/buttons/MenuButton.h"

#include "framework/buttons/LoadBehindLoadingScreen.h"

void MenuButton::Click() {
    loadBehindLoadingScreen(world(), "Menu");
}
