// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace gw {

// Adds ValueAnimator to the component registry.
void registerAnimComponents();

}  // namespace gw
