// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UIAlignment.h"

namespace gw {

// Places its children in a grid of equal cells, row by row from the top left, with a fixed
// number of columns. Children switched off or without a UIRect take no cell; a child's own
// anchors, pivot, position and size are ignored while it is in the grid. The block of cells is
// aligned inside the grid's own rect.
class GridLayout : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<GridLayout>& t);

    glm::vec2 cellSize{100.0f};  // reference px
    glm::vec2 spacing{0.0f};     // reference px between neighbouring cells
    int columns = 1;             // >= 1
    UIAlignment childAlignment = UIAlignment::TopLeft;

    // Pure layout step: the rect of the cell for the index-th laid-out child, `own` being the
    // grid's rect; `count` is how many children take cells.
    Rect cellRect(int index, int count, const Rect& own) const;

protected:
    void onCreate() override;
};

}  // namespace gw
