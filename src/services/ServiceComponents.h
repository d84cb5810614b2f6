// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

// Adds the publisher services' component classes to the component registry.
void registerServiceComponents();
