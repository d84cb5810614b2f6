// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

// Adds the unloading, move-inside, fill and lose zones to the component registry.
void registerZoneComponents();
