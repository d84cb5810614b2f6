// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace gw {

// Names a collider for as long as its world lives; ids are never reused and grow in creation
// order, which fixes the order of events.
using ColliderId = std::uint64_t;

}  // namespace gw
