// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/menus/DynamicGrid.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/UIRect.h"

// Sizes a grid layout's square cells and their spacing once, at the start, from the object's own
// rectangle. onStart checks the inputs first, since the two helpers divide by them without a check
// of their own.
void DynamicGrid::describe(gw::TypeBuilder<DynamicGrid>& t) {
    t.field("rows", &DynamicGrid::rows);
    t.field("percentOfCells", &DynamicGrid::percentOfCells);
}

// The smaller side wins, so the cells fit both ways. For 900 by 400, 2 rows, 3 columns and
// percentOfCells 0.5: 200 / 2 = 100 and 450 / 3 = 150, so 100.
int DynamicGrid::cellSide(float width, float height, int columns) const {
    const int byRows = static_cast<int>(height * percentOfCells) / rows;
    const int byColumns = static_cast<int>(width * percentOfCells) / columns;
    return std::min(byRows, byColumns);
}

int DynamicGrid::cellSpacing(int cell) const {
    // Truncated before the multiplication, so spacing moves in steps of 4: a cell of 100 at 0.5
    // gives 100 / 15, cut to 6, so 24.
    return 4 * static_cast<int>(static_cast<float>(cell) / (percentOfCells * 30.0f));
}

void DynamicGrid::onStart() {
    auto* own = object().getComponent<gw::UIRect>();
    auto* grid = object().getComponent<gw::GridLayout>();
    if (!own || !grid)
        return;
    // Written as a negated comparison so that NaN is refused too.
    if (rows < 1 || grid->columns < 1 || !(percentOfCells > 0.0f)) {
        gw::logError("DynamicGrid on \"", object().path(), "\": rows ", rows, ", columns ",
                     grid->columns, " and percentOfCells ", percentOfCells,
                     " must all be above 0; the grid keeps its cells");
        return;
    }
    const gw::Rect rect = own->rect();
    const int cell = cellSide(rect.width(), rect.height(), grid->columns);
    const float spacing = static_cast<float>(cellSpacing(cell));
    grid->cellSize = {static_cast<float>(cell), static_cast<float>(cell)};
    grid->spacing = {spacing, spacing};
}
