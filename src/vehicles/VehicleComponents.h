// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

// Adds the machine controllers, the part driver and the cylinders to the component registry.
void registerVehicleComponents();
