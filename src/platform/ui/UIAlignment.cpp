// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/UIAlignment.h"

namespace gw {

// Gives the alignments their names and their numeric factors; both rely on the enum's row-by-row
// order, three to a row.
std::span<const EnumEntry> enumEntries(UIAlignment) {
    static const EnumEntry entries[] = {
        {"TopLeft", 0}, {"Top", 1},        {"TopRight", 2}, {"Left", 3},        {"Center", 4},
        {"Right", 5},   {"BottomLeft", 6}, {"Bottom", 7},   {"BottomRight", 8},
    };
    return entries;
}

glm::vec2 alignmentFactor(UIAlignment alignment) {
    const int index = static_cast<int>(alignment);
    if (index < 0 || index > 8)
        return {0.0f, 0.0f};
    // Right is 5: column 2 and row 1, so (1, 0.5).
    return {0.5f * static_cast<float>(index % 3), 0.5f * static_cast<float>(index / 3)};
}

}  // namespace gw
