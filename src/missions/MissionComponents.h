// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

// Adds the mission runner, its task hooks, the in-game screens and the in-game buttons to the
// component registry. Call after registerGameComponents().
void registerMissionComponents();
