// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

// Adds the route graph and path finder classes to the component registry; the framework's
// classes must be registered first.
void registerNavigationComponents();
