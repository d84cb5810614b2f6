// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

// Adds the driving HUD's classes to the component registry.
void registerGuidanceComponents();
