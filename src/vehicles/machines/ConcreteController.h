// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/SceneObject.h"
#include "vehicles/VehicleControl.h"

// The mixer's pouring effect, offered to scene bindings: it shows only once the mixer is in
// the right place.
class ConcreteController : public Construction::VehicleControl {
public:
    using Base = Construction::VehicleControl;
    static void describe(gw::TypeBuilder<ConcreteController>& t);

    gw::Ref<gw::SceneObject> concreteParticle;
    bool correctZone = false;

    void ReachCorrectZone(bool value);
    void EnableConcrete(bool value);
};
