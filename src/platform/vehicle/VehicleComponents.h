// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace gw {

// Adds VehiclePhysics and VehicleDriver to the component registry.
void registerVehicleComponents();

}  // namespace gw
