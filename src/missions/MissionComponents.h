// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

// Adds the mission runner and its task hooks to the component registry, after the framework's
// classes.
void registerMissionComponents();
