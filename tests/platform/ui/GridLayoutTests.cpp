// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/GridLayout.h"

#include <gtest/gtest.h>

#include "UITestWorld.h"
#include "platform/ui/UIFrame.h"
#include "platform/ui/UILayout.h"

namespace gw::test {
namespace {

// Checks where a grid puts its cells, first as plain arithmetic through cellRect on a lone
// GridLayout, then on real children in a UI world. cellRect takes the cell's index, the number of
// cells and the grid's own rect, while size, spacing, columns and alignment come from the grid's
// fields. The child tests read positions back from a newly built UIFrame, so a changed field or a
// disabled grid shows up without a step.
TEST(GridLayoutCells, RowByRowFromTheTopLeft) {
    GridLayout grid;
    grid.cellSize = {100.0f, 50.0f};
    grid.spacing = {10.0f, 5.0f};
    grid.columns = 3;
    const Rect own{{20.0f, 30.0f}, {520.0f, 330.0f}};
    struct Case {
        int index;
        glm::vec2 min;
    };
    // Cell 4 with three columns is in row 1, column 1: x is 20 + 110 = 130 and y is 30 + 55 = 85.
    const Case cases[] = {
        // cell index of 5, expected top left (cells 100 x 50 apart by 110 x 55)
        {0, {20, 30}}, {1, {130, 30}}, {2, {240, 30}}, {3, {20, 85}}, {4, {130, 85}},
    };
    for (const Case& c : cases) {
        const Rect r = grid.cellRect(c.index, 5, own);
        EXPECT_EQ(r.min, c.min) << "cell " << c.index;
        EXPECT_EQ(r.size(), grid.cellSize) << "cell " << c.index;
    }
}

TEST(GridLayoutCells, AlignsTheBlockOfCellsInItsRect) {
    GridLayout grid;
    grid.cellSize = {100.0f, 100.0f};
    grid.spacing = {20.0f, 20.0f};
    grid.columns = 2;
    const Rect own{{0.0f, 0.0f}, {1000.0f, 600.0f}};
    // Three cells: a 220 x 220 block (two columns, two rows).
    struct Case {
        UIAlignment alignment;
        glm::vec2 firstCell;
    };
    // Centred, the block starts at (1000 - 220) / 2 = 390 and (600 - 220) / 2 = 190; at the bottom
    // right, at 1000 - 220 = 780 and 600 - 220 = 380.
    const Case cases[] = {
        {UIAlignment::TopLeft, {0, 0}},
        {UIAlignment::Center, {390, 190}},
        {UIAlignment::BottomRight, {780, 380}},
        {UIAlignment::Top, {390, 0}},
    };
    for (const Case& c : cases) {
        grid.childAlignment = c.alignment;
        EXPECT_EQ(grid.cellRect(0, 3, own).min, c.firstCell)
            << "alignment " << static_cast<int>(c.alignment);
    }
    // The block is only as wide as the columns in use, not the two allowed: (1000 - 100) / 2 = 450
    // and (600 - 100) / 2 = 250.
    grid.childAlignment = UIAlignment::Center;
    EXPECT_EQ(grid.cellRect(0, 1, own).min, glm::vec2(450, 250)) << "one cell: a 100 x 100 block";
}

TEST(GridLayoutCells, FewerThanOneColumnActsAsOne) {
    GridLayout grid;
    grid.columns = 0;
    grid.cellSize = {10.0f, 10.0f};
    // Index 2 lands in the third row, at 2 * 10 = 20, which also relies on the default spacing
    // being zero.
    EXPECT_EQ(grid.cellRect(2, 3, Rect{}).min, glm::vec2(0, 20)) << "a single column, no crash";
}

class GridLayoutChildren : public UITestWorld {
protected:
    GridLayoutChildren() {
        SceneObject& root = canvas();
        gridObject = &box(root, "Grid", {100, 100}, {600, 400});
        GridLayout& grid = gridObject->addComponent<GridLayout>();
        grid.cellSize = {100.0f, 100.0f};
        grid.spacing = {10.0f, 10.0f};
        grid.columns = 2;
        // The children's own position and size are far from any cell, so a child that kept them
        // would stand out. "Off" comes before "C" so that skipping it visibly moves "C" up one
        // cell.
        for (const char* name : {"A", "B", "Off", "C"})
            cells.push_back(&panel(*gridObject, name, {999, 999}, {1, 1}));
        cells[2]->setActive(false);
        // Created directly under the grid's node, without a UIRect; the Image is there so that it
        // appears in the drawn frame.
        plain = &w->createObject("Plain", &gridObject->node());
        plain->addComponent<Image>();
    }
    // Builds a new frame on each call, so it reflects the grid as it is now. A missing name fails
    // the test without stopping it and yields an empty Rect.
    Rect drawnRect(const std::string& name) {
        for (const UIElement& e : UIFrame::build(w.world(), display->size()).elements()) {
            if (e.object->name() == name)
                return e.rect;
        }
        ADD_FAILURE() << name << " is not drawn";
        return {};
    }

    SceneObject* gridObject = nullptr;
    std::vector<SceneObject*> cells;
    SceneObject* plain = nullptr;
};

TEST_F(GridLayoutChildren, PlacesActiveChildrenWithRectsAndIgnoresTheirOwnLayout) {
    struct Case {
        const char* name;
        glm::vec2 min;
    };
    const Case cases[] = {
        // child, expected top left: switched-off "Off" takes no cell, so "C" takes the third
        {"A", {100, 100}},
        {"B", {210, 100}},
        {"C", {100, 210}},
    };
    for (const Case& c : cases) {
        const Rect drawn = drawnRect(c.name);
        EXPECT_EQ(drawn.min, c.min) << c.name;
        EXPECT_EQ(drawn.size(), glm::vec2(100, 100)) << c.name;
        const SceneObject* child = w->findObject(c.name);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(UILayout::screenRectOf(*child, display->size()), drawn)
            << c.name << ": a single query must agree with the drawn frame";
    }
    EXPECT_EQ(drawnRect("Plain").min, glm::vec2(100, 100)) << "no UIRect: fills the grid";
    EXPECT_EQ(drawnRect("Plain").size(), glm::vec2(600, 400));
}

TEST_F(GridLayoutChildren, DisabledGridLeavesChildrenWhereTheyAre) {
    gridObject->getComponent<GridLayout>()->setEnabled(false);
    // With the grid off, the child's own offset counts again: 100 + 999 = 1099 on both axes.
    EXPECT_EQ(drawnRect("A").min, glm::vec2(1099, 1099));
}

TEST_F(GridLayoutChildren, NewCellSizeTakesEffectOnTheNextLayout) {
    GridLayout& grid = *gridObject->getComponent<GridLayout>();
    grid.cellSize = {160.0f, 160.0f};
    grid.spacing = {24.0f, 24.0f};
    // One cell and one gap past the grid's left edge: 100 + 160 + 24 = 284.
    EXPECT_EQ(drawnRect("B").min, glm::vec2(284, 100));
    EXPECT_EQ(drawnRect("C").size(), glm::vec2(160, 160));
}

}  // namespace
}  // namespace gw::test
