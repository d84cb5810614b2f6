// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/machines/ConcreteHoseButton.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "vehicles/machines/PumpController.h"

void ConcreteHoseButton::Click() {
    if (PumpController* pump = PumpController::ofCurrentCar())
        pump->OnHoseButtonClicked();
}

void ConcreteHoseButton::onStart() {
    if (const gw::Image* image = object().getComponent<gw::Image>())
        raisedColor_ = image->color;
}

void ConcreteHoseButton::onLateFrame() {
    gw::Image* image = object().getComponent<gw::Image>();
    if (!image)
        return;
    const PumpController* pump = PumpController::ofCurrentCar();
    image->color = pump && pump->hoseLiftDown ? loweredColor : raisedColor_;
}
