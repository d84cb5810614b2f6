// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <span>

#include <glm/vec2.hpp>

#include "platform/core/Reflection.h"

namespace gw {

// Where content sits in the space it is given: texts in their rect, a grid's cells in its rect.
enum class UIAlignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

std::span<const EnumEntry> enumEntries(UIAlignment);

// The share of the free space that goes before the content, per axis: 0, 0.5 or 1.
glm::vec2 alignmentFactor(UIAlignment alignment);

}  // namespace gw
