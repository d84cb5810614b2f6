// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace gw {

// Adds every engine component class to the component registry. Call once at start-up, before
// the game's own classes.
void registerPlatformComponents();

}  // namespace gw
