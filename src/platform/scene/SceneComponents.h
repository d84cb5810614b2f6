// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace gw {

// Adds MeshFilter, MeshRenderer, Camera, Light, LineRenderer, ParticleEffect and
// TerrainRenderer to the component registry.
void registerSceneComponents();

}  // namespace gw
