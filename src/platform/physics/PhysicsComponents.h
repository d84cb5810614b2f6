// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace gw {

// Adds the rigid body, collider and joint components to the component registry.
void registerPhysicsComponents();

}  // namespace gw
