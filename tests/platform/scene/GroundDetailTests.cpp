// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/GroundDetail.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace gw {
namespace {

Texture row(const std::vector<glm::u8vec3>& colours) {
    std::vector<std::uint8_t> rgba;
    for (const glm::u8vec3& c : colours)
        rgba.insert(rgba.end(), {c.x, c.y, c.z, 255});
    return Texture(static_cast<int>(colours.size()), 1, std::move(rgba));
}

// What the ground shader makes of layer i at packed pixel x: its tint times its brightness.
glm::vec3 shown(const GroundDetail& d, std::size_t i, int x) {
    return d.tints[i] * (static_cast<float>(d.texture.pixel(x, 0)[static_cast<int>(i)]) / 255.0f);
}

TEST(GroundDetailTest, EachLayerComesBackAsItsTintTimesItsBrightness) {
    // a layer of one hue in light and dark: packed, each texel shows as it was
    const Texture grass = row({{40, 120, 20}, {20, 60, 10}, {30, 90, 15}});
    const Texture black = row({{0, 0, 0}});
    const GroundDetail d = GroundDetail::pack({&grass, nullptr, &black, nullptr}, glm::vec4(4.0f));
    ASSERT_EQ(d.texture.width(), 3);
    EXPECT_FLOAT_EQ(d.tileSize, 4.0f);
    for (int x = 0; x < 3; ++x) {
        const glm::vec3 original = glm::vec3(grass.pixel(x, 0)) / 255.0f;
        const glm::vec3 packed = shown(d, 0, x);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(packed[c], original[c], 0.01f) << "texel " << x << ", channel " << c;
        EXPECT_EQ(shown(d, 1, x), glm::vec3(1.0f)) << "a missing layer draws white";
        EXPECT_EQ(shown(d, 2, x), glm::vec3(0.0f)) << "a black layer stays black";
    }
}

TEST(GroundDetailTest, SmallerTilesRepeatAWholeNumberOfTimesInTheLargest) {
    const Texture stripes = row({{0, 0, 0}, {255, 255, 255}});
    // tile sizes (m) -> how often layer 1 repeats across the packed picture
    const struct {
        glm::vec4 tiles;
        int repeats;
    } cases[] = {
        {{6.0f, 3.0f, 6.0f, 6.0f}, 2}, {{6.0f, 6.0f, 6.0f, 6.0f}, 1}, {{6.0f, 2.0f, 1.0f, 6.0f}, 3},
        {{7.0f, 4.0f, 7.0f, 7.0f}, 2},  // 1.75 rounds to 2: the tile becomes 3.5 m
        {{7.0f, 5.0f, 7.0f, 7.0f}, 1},
    };
    for (const auto& c : cases) {
        const GroundDetail d = GroundDetail::pack({nullptr, &stripes, nullptr, nullptr}, c.tiles);
        EXPECT_FLOAT_EQ(d.tileSize, std::max({c.tiles.x, c.tiles.y, c.tiles.z, c.tiles.w}));
        std::string seen;
        for (int x = 0; x < d.texture.width(); ++x)
            seen += d.texture.pixel(x, 0).y > 127 ? 'W' : 'b';
        std::string expected;
        for (int i = 0; i < c.repeats; ++i)
            expected += "bW";
        EXPECT_EQ(seen, expected) << "tiles " << c.tiles.y << " m in " << d.tileSize << " m";
    }
}

TEST(GroundDetailTest, ThePackedPictureStaysWithinItsSizeCap) {
    const Texture wide(GroundDetail::kMaxSize, 1,
                       std::vector<std::uint8_t>(GroundDetail::kMaxSize * 4, 200));
    const GroundDetail d =
        GroundDetail::pack({&wide, &wide, nullptr, nullptr}, glm::vec4(8.0f, 2.0f, 8.0f, 8.0f));
    EXPECT_EQ(d.texture.width(), GroundDetail::kMaxSize);
    EXPECT_EQ(d.texture.height(), 4) << "one row repeated four times for layer 1";
}

}  // namespace
}  // namespace gw
