// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/menus/DynamicGrid.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/ui/Display.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/UIRect.h"
#include "support/TestWorld.h"

namespace {

// Checks how DynamicGrid sizes square cells, first as bare arithmetic and then in a running scene.
// The side is the smaller of height x share / rows and width x share / columns, cut to a whole
// number, and the spacing follows from that side. In a scene, the component writes both into the
// GridLayout beside it when it starts, unless its rows make that impossible.
TEST(DynamicGridCells, SquareCellsFitTheRowsAndColumnsInTheirShare) {
    struct Case {
        float width, height;  // reference px
        int rows, columns;
        float percentOfCells;
        int cell, spacing;
    };
    const Case cases[] = {
        // width, height, rows, columns, share: cell, spacing
        {1000, 600, 3, 5, 0.8f, 160, 24},  // 480 / 3 = 160 and 800 / 5 = 160
        {1000, 600, 2, 5, 0.8f, 160, 24},  // the columns are the tighter
        {1000, 90, 1, 4, 0.7f, 63, 12},    // 90 x 0.7 in 32-bit floats is 63 (62 in doubles)
        {700, 900, 4, 3, 1.0f, 225, 28},   // 900 / 4 = 225 and 700 / 3 = 233, both truncated
    };
    for (const Case& c : cases) {
        DynamicGrid grid;
        grid.rows = c.rows;
        grid.percentOfCells = c.percentOfCells;
        // In the second case the rows would allow 600 x 0.8 / 2 = 240, but five columns leave only
        // 1000 x 0.8 / 5 = 160, so 160 wins.
        const int cell = grid.cellSide(c.width, c.height, c.columns);
        EXPECT_EQ(cell, c.cell) << c.width << " x " << c.height;
        EXPECT_EQ(grid.cellSpacing(cell), c.spacing) << c.width << " x " << c.height;
    }
}

class DynamicGridTest : public ::testing::Test {
protected:
    // The display has to be in place before a grid is spawned, since the stretched rect takes its
    // size from it. The world is a member and so already exists when this body runs.
    DynamicGridTest() { w->setService(std::make_shared<gw::Display>(glm::vec2(1000, 600))); }

    gw::GridLayout& spawnGrid(int rows) {
        gw::SceneObject& o = w.spawn("Missions");
        // Stretched over the 1000 x 600 display.
        auto& rect = o.addComponent<gw::UIRect>();
        rect.anchorMin = {0.0f, 0.0f};
        rect.anchorMax = {1.0f, 1.0f};
        rect.size = {0.0f, 0.0f};
        auto& grid = o.addComponent<gw::GridLayout>();
        grid.columns = 5;
        // The rows are set after the component is added but before the first frame, which is when
        // DynamicGrid reads them. Tests therefore call w.frame() only after spawnGrid.
        o.addComponent<DynamicGrid>().rows = rows;
        return grid;
    }

    gw::test::TestWorld w;
};

TEST_F(DynamicGridTest, StartingSetsTheGridsCellsAndSpacing) {
    gw::GridLayout& grid = spawnGrid(3);
    w.frame();
    // The share is left at its default here, and 600 x 0.8 / 3 gives the same 160 as the first
    // case of the table above.
    EXPECT_EQ(grid.cellSize, glm::vec2(160.0f, 160.0f));
    EXPECT_EQ(grid.spacing, glm::vec2(24.0f, 24.0f));
}

TEST_F(DynamicGridTest, NoRowsIsReportedAndLeavesTheGridAsAuthored) {
    gw::LogCapture log;
    gw::GridLayout& grid = spawnGrid(0);
    w.frame();
    EXPECT_TRUE(log.contains(gw::LogLevel::Error, "DynamicGrid on \"Missions\": rows 0"))
        << ::testing::PrintToString(log.texts());
    // spawnGrid sets no cell size, so this is the layout's own default. With 0 rows there is no
    // height to divide, and the grid must stay untouched.
    EXPECT_EQ(grid.cellSize, glm::vec2(100.0f, 100.0f));
}

}  // namespace
