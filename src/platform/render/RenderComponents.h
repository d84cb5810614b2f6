// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace gw {

// Adds MeshFilter, MeshRenderer, Camera, Light, LineRenderer and ParticleEffect to the
// component registry.
void registerRenderComponents();

}  // namespace gw
