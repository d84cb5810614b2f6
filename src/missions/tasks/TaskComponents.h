// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

// Adds the fill, smooth, content, unloading and move-inside task kinds to the component
// registry. Call after registerMissionComponents().
void registerTaskComponents();
