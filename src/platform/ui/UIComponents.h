// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace gw {

// Adds the UI widget classes to the component registry.
void registerUIComponents();

}  // namespace gw
