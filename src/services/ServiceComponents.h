// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

// Adds the publisher services' components to the component registry.
void registerServiceComponents();
