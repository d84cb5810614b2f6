// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/buttons/LoadBehindLoadingScreen.h"

#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenLoading.h"
#include "platform/core/World.h"

// Puts the loading screen up before asking for the scene; with no GUIController registered, the
// scene is still loaded, just without that screen.
void loadBehindLoadingScreen(gw::World& world, std::string_view scene) {
    if (auto* gui = Construction::registered<Construction::GUIController>())
        gui->showScreen<Construction::ScreenLoading>();
    world.loadScene(scene);
}
