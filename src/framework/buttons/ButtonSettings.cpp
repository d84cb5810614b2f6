// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/buttons/ButtonSettings.h"

#include "platform/core/SceneObject.h"

// Locks the object's button when told the drill is underground and unlocks it otherwise; without a
// button, nothing happens.
void ButtonSettings::onStart() {
    buttonThis = object().getComponent<gw::Button>();
}

void ButtonSettings::OnDrillUnderTerrain(bool underTerrain) {
    if (gw::Button* button = buttonThis.get())
        button->setInteractable(!underTerrain);
}
