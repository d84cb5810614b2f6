// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace gw {

// Adds the engine services' own components (the local ads provider's panel) to the registry.
void registerServicesComponents();

}  // namespace gw
