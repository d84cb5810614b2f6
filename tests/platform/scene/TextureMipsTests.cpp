// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/TextureMips.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace gw {
namespace {

// An image of one channel's values, the same in R, G, B and A, so a mixed-up channel shows too:
// each channel gets the value plus its index.
std::vector<std::uint8_t> image(const std::vector<int>& values) {
    std::vector<std::uint8_t> rgba;
    for (int v : values) {
        for (int c = 0; c < 4; ++c)
            rgba.push_back(static_cast<std::uint8_t>(v + c));
    }
    return rgba;
}

TEST(TextureMipsTest, EachPixelIsTheRoundedMeanOfTheFourItCovers) {
    struct Case {
        const char* what;
        int width, height;
        std::vector<int> pixels;  // rows from the first
        int halfWidth, halfHeight;
        std::vector<int> half;
    };
    const Case cases[] = {
        // what, size, pixels, half size, half
        {"2 x 2", 2, 2, {0, 40, 80, 120}, 1, 1, {60}},
        {"rounding half up", 2, 2, {0, 1, 1, 0}, 1, 1, {1}},
        {"rounding down", 2, 2, {0, 0, 1, 0}, 1, 1, {0}},
        {"4 x 2 keeps left apart from right",
         4,
         2,
         {0, 0, 200, 200, 0, 0, 200, 200},
         2,
         1,
         {0, 200}},
        {"2 x 4 keeps top apart from bottom",
         2,
         4,
         {10, 10, 10, 10, 90, 90, 90, 90},
         1,
         2,
         {10, 90}},
        {"odd width leaves the last column out", 3, 2, {0, 100, 250, 0, 100, 250}, 1, 1, {50}},
        {"one column stays one wide", 1, 4, {0, 100, 200, 0}, 1, 2, {50, 100}},
        {"one pixel stays one pixel", 1, 1, {77}, 1, 1, {77}},
    };
    for (const Case& c : cases) {
        const MipLevel half = halved(c.width, c.height, image(c.pixels));
        EXPECT_EQ(half.width, c.halfWidth) << c.what;
        EXPECT_EQ(half.height, c.halfHeight) << c.what;
        EXPECT_EQ(half.rgba, image(c.half)) << c.what;
    }
}

}  // namespace
}  // namespace gw
