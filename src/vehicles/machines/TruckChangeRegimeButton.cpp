// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/machines/TruckChangeRegimeButton.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

// Compares one local Euler angle of a truck part with the allowed angle each frame and passes the
// result to the button and the image on its own object. The axis enum doubles as the vector index,
// so its values must stay 0 to 2.
std::span<const gw::EnumEntry> enumEntries(TruckChangeRegimeButton::axies) {
    static const gw::EnumEntry entries[] = {{"Axies_x", 0}, {"Axies_y", 1}, {"Axies_z", 2}};
    return entries;
}

void TruckChangeRegimeButton::describe(gw::TypeBuilder<TruckChangeRegimeButton>& t) {
    t.field("TrackPart", &TruckChangeRegimeButton::TrackPart);
    t.field("allowedAngle", &TruckChangeRegimeButton::allowedAngle);
    t.field("checkAxies", &TruckChangeRegimeButton::checkAxies);
    t.field("currentAngle", &TruckChangeRegimeButton::currentAngle);
}

void TruckChangeRegimeButton::onFrame() {
    const int axis = static_cast<int>(checkAxies);
    // Without a part or a valid axis the previous reading stays. It starts at 0, so with the
    // default allowedAngle of 0 the button is then usable.
    if (TrackPart && axis >= 0 && axis <= 2)
        currentAngle = TrackPart->node().localEulerAngles()[axis];
    const bool allowed = currentAngle == allowedAngle;
    if (gw::Button* button = object().getComponent<gw::Button>())
        button->setInteractable(allowed);
    if (gw::Image* image = object().getComponent<gw::Image>())
        image->color.a = allowed ? 1.0f : kFadedAlpha;
}
