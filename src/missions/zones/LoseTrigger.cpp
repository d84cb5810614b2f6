// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/zones/LoseTrigger.h"

#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenLose.h"
#include "platform/physics/Collider.h"

// Turns the entry of a collider tagged "Player" into the lose screen. The GUI controller is looked
// up at each entry; with none registered, nothing happens.
void LoseTrigger::onTriggerEnter(gw::Collider& other) {
    if (!other.object().compareTag("Player"))
        return;
    if (auto* gui = Construction::registered<Construction::GUIController>())
        gui->showScreen<Construction::ScreenLose>();
}
