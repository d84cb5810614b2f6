// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "vehicles/machines/TruckBigContainerController.h"

// A dump truck's drop spot: tells the truck while a collider of the chosen tag is under it.
class GroundDrop : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<GroundDrop>& t);

    gw::Ref<TruckBigContainerController> truckController;
    std::string tagOfCollider = "none";

    void onTriggerEnter(gw::Collider& other) override;
    void onTriggerStay(gw::Collider& other) override;
    void onTriggerExit(gw::Collider& other) override;

private:
    void mark(const gw::Collider& other, bool inside);
};
