// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"

// Sizes the square cells of the grid layout on its object so that `rows` rows and the grid's
// columns fill a share of its rectangle, once, when it starts.
class DynamicGrid : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<DynamicGrid>& t);

    int rows = 1;                 // >= 1
    float percentOfCells = 0.8f;  // share of the rectangle the cells fill, 0..1

    // Reference px of a cell's side for a rectangle of that size and `columns` columns;
    // worked in the types of the fields, so 90 x 0.7 truncates to 63.
    int cellSide(float width, float height, int columns) const;
    // Reference px between neighbouring cells for that cell side.
    int cellSpacing(int cell) const;

protected:
    void onStart() override;
};
