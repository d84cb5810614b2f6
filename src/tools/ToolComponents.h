// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

// Adds the physics helpers (stabiliser, train) to the component registry.
void registerToolComponents();
