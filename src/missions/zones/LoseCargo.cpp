// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/zones/LoseCargo.h"

#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenLose.h"
#include "framework/screens/ScreenVictory.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

void LoseCargo::onTriggerExit(gw::Collider& other) {
    if (!other.object().compareTag("Cargo"))
        return;
    auto* gui = Construction::registered<Construction::GUIController>();
    // A mission already won stays won, whatever its cargo does afterwards.
    if (gui && gui->isActiveScreen<Construction::ScreenVictory>())
        return;
    gw::logInfo("loseCargo");
    gw::logInfo(other.object().name());
    if (gui)
        gui->showScreen<Construction::ScreenLose>();
}
