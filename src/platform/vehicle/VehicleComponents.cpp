// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/vehicle/VehicleComponents.h"

#include "platform/core/Reflection.h"
#include "platform/vehicle/VehicleDriver.h"
#include "platform/vehicle/VehiclePhysics.h"

namespace gw {

// Enters the physics and driver components in the global registry, each under a string name that
// is independent of the C++ class name.
void registerVehicleComponents() {
    ComponentRegistry& r = ComponentRegistry::global();
    r.add<VehiclePhysics>("VehiclePhysics");
    r.add<VehicleDriver>("VehicleDriver");
}

}  // namespace gw
