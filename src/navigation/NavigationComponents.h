// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

// Adds the route graph, path finder, reach task and target arrow classes to the component
// registry, after the missions' classes (the reach task derives from Task).
void registerNavigationComponents();
