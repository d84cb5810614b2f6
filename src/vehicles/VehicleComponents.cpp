// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/VehicleComponents.h"

#include "platform/core/Reflection.h"
#include "vehicles/cylinders/MoveCarHydroMech.h"
#include "vehicles/cylinders/RotateCarHydroMech.h"
#include "vehicles/parts/ManipulatorScrollbar.h"
#include "vehicles/parts/OnTuch.h"
#include "vehicles/parts/ParticlesOn.h"
#include "vehicles/parts/VehicleController.h"

void registerVehicleComponents() {
    auto& r = gw::ComponentRegistry::global();
    r.add<VehicleController>("VehicleController");
    r.add<OnTuch>("OnTuch");
    r.add<ParticlesOn>("ParticlesOn");
    r.add<ManipulatorScrollbar>("ManipulatorScrollbar");
    r.add<Construction::MoveCarHydroMech>("MoveCarHydroMech");
    r.add<Construction::RotateCarHydroMech>("RotateCarHydroMech");
}
