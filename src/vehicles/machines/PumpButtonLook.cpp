// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/machines/PumpButtonLook.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

// Switches a button's image between two colours; keepOwnColor must run before show first paints
// onColor, or that colour would be kept as the button's own.
void PumpButtonLook::keepOwnColor(const gw::SceneObject& button) {
    if (const gw::Image* image = button.getComponent<gw::Image>())
        own_ = image->color;
}

void PumpButtonLook::show(gw::SceneObject& button, bool on, const gw::Color& onColor) const {
    if (gw::Image* image = button.getComponent<gw::Image>())
        image->color = on ? onColor : own_;
}
