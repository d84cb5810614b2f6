// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

// Adds the menu and level-selection component classes, after the framework's screens.
void registerMenuComponents();
