// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

// Adds the player's vehicle classes, the machine controllers, the part driver and the cylinders to
// the component registry (after the framework's) and lets vehicles take control only while a
// control screen is up.
void registerVehicleComponents();
