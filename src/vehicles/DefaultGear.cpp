// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/DefaultGear.h"

namespace Construction {

// Exposes the gear fields by name and puts the selector at D, with the three gearR parts switched
// off.
void DefaultGear::describe(gw::TypeBuilder<DefaultGear>& t) {
    t.field("gearD", &DefaultGear::gearD);
    t.field("gearR", &DefaultGear::gearR);
    t.field("gearDImage", &DefaultGear::gearDImage);
    t.field("gearRImage", &DefaultGear::gearRImage);
    t.field("gearDButton", &DefaultGear::gearDButton);
    t.field("gearRButton", &DefaultGear::gearRButton);
}

// Sets fixed states instead of toggling, so onEnable and onDisable can both call it. Each
// reference is tested separately, and an empty one does not stop the rest.
void DefaultGear::selectDrive() {
    if (gearD)
        gearD->setActive(true);
    if (gearDImage)
        gearDImage->setEnabled(true);
    if (gearDButton)
        gearDButton->setEnabled(true);
    if (gearR)
        gearR->setActive(false);
    if (gearRButton)
        gearRButton->setEnabled(false);
    if (gearRImage)
        gearRImage->setEnabled(false);
}

}  // namespace Construction
