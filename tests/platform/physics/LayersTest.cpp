// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/Layers.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

// Checks the table that ties layer numbers 0 to 31 to names, and the bit masks built from them.
// Names must resolve both ways, renaming must drop the old name, and a refused name must leave the
// table as it was. A new table already has "Default" at layer 0.
TEST(Layers, NamesAreLookedUpAndCombinedIntoMasks) {
    Layers layers;
    ASSERT_TRUE(layers.setName(8, "SmallObjects"));
    ASSERT_TRUE(layers.setName(25, "Hook"));

    EXPECT_EQ(layers.indexOf("Default"), 0);
    EXPECT_EQ(layers.indexOf("SmallObjects"), 8);
    EXPECT_EQ(layers.indexOf("smallobjects"), std::nullopt) << "names are case-sensitive";
    EXPECT_EQ(layers.indexOf("Water"), std::nullopt);
    EXPECT_EQ(layers.name(25), "Hook");
    // An unnamed layer and a number out of range both read as an empty name.
    EXPECT_EQ(layers.name(3), "");
    EXPECT_EQ(layers.name(32), "");
    // The unknown name adds no bit and does not spoil the others.
    EXPECT_EQ(layers.mask({"SmallObjects", "Hook", "NoSuchLayer"}), layerBit(8) | layerBit(25));
}

TEST(Layers, RenamingKeepsTheLookupInStep) {
    Layers layers;
    ASSERT_TRUE(layers.setName(4, "Old"));
    ASSERT_TRUE(layers.setName(4, "New"));
    EXPECT_EQ(layers.indexOf("Old"), std::nullopt);
    EXPECT_EQ(layers.indexOf("New"), 4);
}

TEST(Layers, BadNamesAreRefusedWithAReason) {
    struct Case {
        int layer;
        const char* name;
        const char* reasonPart;
    };
    const Case cases[] = {
        // layer  name       words the reason contains
        {-1, "Below", "outside 0-31"},
        {32, "Above", "outside 0-31"},
        {5, "", "non-empty"},
        {5, "Default", "already used by layer 0"},
    };
    // A new table for each case keeps one refusal from affecting the next.
    for (const Case& c : cases) {
        Layers layers;
        std::string problem;
        EXPECT_FALSE(layers.setName(c.layer, c.name, &problem)) << c.layer << " " << c.name;
        EXPECT_NE(problem.find(c.reasonPart), std::string::npos) << problem;
        EXPECT_EQ(layers.name(5), "") << "a refused name changes nothing";
    }
}

TEST(Layers, LayerBitsCoverAllThirtyTwoLayers) {
    EXPECT_EQ(layerBit(0), 1u);
    EXPECT_EQ(layerBit(31), 0x80000000u);
    // Shifting a 32-bit value by 32 or by a negative count is undefined in C++, so these numbers
    // need their own answer of no bits.
    EXPECT_EQ(layerBit(32), 0u);
    EXPECT_EQ(layerBit(-1), 0u);
}

}  // namespace
}  // namespace gw
