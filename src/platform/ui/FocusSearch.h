// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "platform/ui/Rect.h"

namespace gw {

enum class FocusDirection { Up, Down, Left, Right };

// The rectangle a d-pad or arrow press in `direction` moves to from `rects[from]`: of those whose
// centre lies that way, one in line with `from` (overlapping it across the direction) before any
// other, then the smallest gap between the edges, then the least offset across; none: nullopt.
// So a grid's cells move by row and column, and a button beside the grid is reached from the
// cells in line with it, or from the nearest one when none is.
std::optional<std::size_t> nearestInDirection(std::span<const Rect> rects, std::size_t from,
                                              FocusDirection direction);

}  // namespace gw
