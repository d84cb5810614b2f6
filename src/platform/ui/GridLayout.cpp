// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/GridLayout.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/MathCodecs.h"
#include "platform/core/SceneObject.h"

namespace gw {

// Computes where each cell of a fixed-column grid lies, from the child's index, the child count
// and the grid's own rect.
void GridLayout::describe(TypeBuilder<GridLayout>& t) {
    t.field("cellSize", &GridLayout::cellSize);
    t.field("spacing", &GridLayout::spacing);
    t.field("columns", &GridLayout::columns);
    t.field("childAlignment", &GridLayout::childAlignment);
}

Rect GridLayout::cellRect(int index, int count, const Rect& own) const {
    // The field is public and can change after onCreate, so the divisor is guarded here too.
    const int perRow = std::max(columns, 1);
    const int usedColumns = std::clamp(count, 1, perRow);
    const int rows = std::max((count + perRow - 1) / perRow, 1);
    const glm::vec2 pitch = cellSize + spacing;
    // The last cell has no spacing after it. Five children in 3 columns, cells 100 and spacing 10,
    // make 2 rows: 320 by 210.
    const glm::vec2 block{static_cast<float>(usedColumns) * pitch.x - spacing.x,
                          static_cast<float>(rows) * pitch.y - spacing.y};
    // Centred in a width of 400, that block starts 40 in. A block larger than the rect gives a
    // negative share and sticks out.
    const glm::vec2 origin = own.min + (own.size() - block) * alignmentFactor(childAlignment);
    const glm::vec2 cell{static_cast<float>(index % perRow), static_cast<float>(index / perRow)};
    const glm::vec2 min = origin + cell * pitch;
    return {min, min + cellSize};
}

void GridLayout::onCreate() {
    if (columns < 1) {
        logError("GridLayout on \"", object().path(), "\": columns is ", columns,
                 "; it must be 1 or more; using 1");
        columns = 1;
    }
}

}  // namespace gw
