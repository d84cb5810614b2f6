// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace gw {

// Adds ImpactDeformation to the component registry.
void registerImpactComponents();

}  // namespace gw
