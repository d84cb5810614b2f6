// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace gw {

// Adds the value animator to the component registry.
void registerAnimComponents();

}  // namespace gw
