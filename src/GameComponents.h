// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

// Adds every game component class to the component registry (bases before derived classes).
void registerGameComponents();
