// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

// Adds the material, deformation and digging components to the component registry. Call after
// registerGameComponents() has added the engine's.
void registerGroundComponents();
