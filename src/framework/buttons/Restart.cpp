// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/buttons/Restart.h"

#include "framework/buttons/LoadBehindLoadingScreen.h"

void Restart::Click() {
    // Scene names ignore letter case, so this reaches "Game".
    loadBehindLoadingScreen(world(), "game");
}
