// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace gw {

// Adds the camera component classes to the component registry; call before the game's own
// classes, some of which derive from them.
void registerCameraFacilities();

}  // namespace gw
