// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

// Adds the reach task, its finish zone and the target arrow to the component registry; the
// mission runner's classes must be registered first.
void registerReachComponents();
