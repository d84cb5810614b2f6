// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

// Adds the game's camera component classes to the component registry. Call after
// gw::registerCameraFacilities() (the view markers derive from its classes) and after
// registerMissionComponents() (the look-at task derives from Task, the sky hook from
// ITaskPreparing).
void registerCameraComponents();
