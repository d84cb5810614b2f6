// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

// Adds the registry, progress store, screen, button and menu component classes to the
// component registry (after the engine's classes).
void registerFrameworkComponents();
