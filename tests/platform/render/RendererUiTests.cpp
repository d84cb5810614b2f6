// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <climits>

#include "RenderFixture.h"
#include "platform/scene/FontSet.h"

namespace gw {
namespace {

// Draws rectangles and text over a plain black frame and checks the pixels they leave. Tests add
// items to frame.ui in painting order, since a later item covers an earlier one, and capture the
// frame. Rectangles are then checked by the colour of single pixels, text by the bounds or the
// count of the ink that inkIn() finds. Positions and sizes are in image pixels, with y running
// down.
class UiTest : public RenderFixture {
protected:
    // Black, so anything drawn stands out.
    static RenderFrame blackFrame() {
        RenderFrame frame;
        frame.camera.clear = ClearMode::SolidColor;
        frame.camera.backgroundColor = glm::vec3(0.0f);
        return frame;
    }
    static UiRect rect(glm::vec2 position, glm::vec2 size, glm::vec4 color, float radius = 0.0f) {
        UiRect r;
        r.position = position;
        r.size = size;
        r.color = color;
        r.cornerRadius = radius;
        return r;
    }
    // The bounds start inside out, so the first pixel found sets both ends. With no ink they stay
    // that way and their difference would overflow an int, so check pixels before working out a
    // size. Both ends are inclusive.
    struct Ink {
        glm::ivec2 min{INT_MAX};
        glm::ivec2 max{INT_MIN};
        int pixels = 0;
    };
    // Where pixels brighter than the black background are.
    static Ink inkIn(const Texture& image, glm::ivec2 from, glm::ivec2 to) {
        Ink ink;
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                // Only the red channel counts, and faint glyph edges of 96 or less are left out.
                // Pure blue is therefore no ink, which the covering rectangle in the last test
                // relies on.
                if (image.pixel(x, y).x > 96) {
                    ink.min = glm::min(ink.min, glm::ivec2(x, y));
                    ink.max = glm::max(ink.max, glm::ivec2(x, y));
                    ++ink.pixels;
                }
            }
        }
        return ink;
    }
};

TEST_F(UiTest, RectanglesAreDrawnInOrderWithRoundedCorners) {
    RenderFrame frame = blackFrame();
    frame.ui.add(rect({40, 40}, {120, 80}, {0.0f, 0.0f, 1.0f, 1.0f}, 16.0f));
    frame.ui.add(rect({100, 60}, {100, 100}, {1.0f, 0.5f, 0.0f, 1.0f}));
    frame.ui.add(rect({220, 40}, {60, 60}, {1.0f, 1.0f, 1.0f, 0.5f}));
    const Texture image = capture(frame);
    const std::string path = save(image, "ui-rects.png");
    expectPixel(image, {60, 80}, {0, 0, 255, 255}, path);
    expectPixel(image, {150, 110}, {255, 128, 0, 255}, "later covers earlier");
    // The corner's arc is centred on (56, 56) with radius 16, and this pixel is about 21 away from
    // it. At x = 80 the top edge is straight, so the same row is filled there.
    expectPixel(image, {41, 41}, {0, 0, 0, 255}, "rounded corner cut away");
    expectPixel(image, {80, 41}, {0, 0, 255, 255}, "straight edge kept");
    EXPECT_NEAR(image.pixel(250, 70).x, 128, 2) << "half-transparent white over black";
}

TEST_F(UiTest, TexturedRectanglesShowTheImageUprightAndTheirPart) {
    // Top texel red, bottom texel blue.
    auto texture =
        std::make_shared<Texture>(1, 2, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255});
    texture->setFilter(TextureFilter::Nearest);
    RenderFrame frame = blackFrame();
    UiRect whole = rect({20, 20}, {80, 80}, glm::vec4(1.0f));
    whole.texture = texture;
    UiRect bottomHalf = whole;
    bottomHalf.position = {140, 20};
    bottomHalf.uv = {0.0f, 0.5f, 1.0f, 1.0f};
    frame.ui.add(whole);
    frame.ui.add(bottomHalf);
    const Texture image = capture(frame);
    const std::string path = save(image, "ui-texture.png");
    expectPixel(image, {60, 30}, {255, 0, 0, 255}, path);
    expectPixel(image, {60, 90}, {0, 0, 255, 255}, path);
    // This part starts at the middle of the texture, so row 30 samples v at about 0.57, just past
    // the border between the texels. Linear filtering would mix red in here; Nearest keeps it pure
    // blue.
    expectPixel(image, {180, 30}, {0, 0, 255, 255}, path);
}

TEST_F(UiTest, CyrillicTextFillsTheBoxItWasMeasuredFor) {
    const std::string label = "Жёлтый кран";
    const float size = 28.0f;
    const glm::vec2 measured = FontSet::standard().measure(label, size, FontStyle::Bold);
    RenderFrame frame = blackFrame();
    UiText text;
    text.text = label;
    text.position = {10, 60};
    text.size = {300, 120};
    text.fontSize = size;
    text.style = FontStyle::Bold;
    text.horizontalAlign = HorizontalAlign::Center;
    text.verticalAlign = VerticalAlign::Middle;
    frame.ui.add(text);
    const Texture image = capture(frame);
    const std::string path = save(image, "ui-text.png");
    const Ink ink = inkIn(image, {0, 0}, kSize);
    // Stops the test when nothing was drawn, because the sizes below need real bounds.
    ASSERT_GT(ink.pixels, 300) << "the glyphs are drawn, see " << path;
    const glm::vec2 inkSize = glm::vec2(ink.max - ink.min + 1);
    EXPECT_LE(inkSize.x, measured.x + 2.0f) << path;
    EXPECT_GT(inkSize.x, 0.8f * measured.x) << path;
    EXPECT_LE(inkSize.y, measured.y + 2.0f) << path;
    // The text box runs from (10, 60) to (310, 180), so its middle is (160, 120). The limit is
    // looser downwards because the ink need not sit evenly within the line's height.
    const glm::vec2 inkCentre = 0.5f * glm::vec2(ink.min + ink.max);
    EXPECT_NEAR(inkCentre.x, 160.0f, 3.0f) << "centred across, see " << path;
    EXPECT_NEAR(inkCentre.y, 120.0f, 6.0f) << "centred down, see " << path;
}

TEST_F(UiTest, AlignmentPutsTextInTheCornersOfItsBox) {
    // horizontal, vertical, the corner the ink must be near
    const std::tuple<HorizontalAlign, VerticalAlign, glm::vec2> cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, {20, 20}},
        {HorizontalAlign::Right, VerticalAlign::Top, {300, 20}},
        {HorizontalAlign::Left, VerticalAlign::Bottom, {20, 220}},
        {HorizontalAlign::Right, VerticalAlign::Bottom, {300, 220}},
    };
    for (const auto& [horizontal, vertical, corner] : cases) {
        RenderFrame frame = blackFrame();
        UiText text;
        text.text = "OK";
        text.position = {20, 20};
        text.size = {280, 200};
        text.fontSize = 24.0f;
        text.horizontalAlign = horizontal;
        text.verticalAlign = vertical;
        frame.ui.add(text);
        const Texture image = capture(frame);
        const Ink ink = inkIn(image, {0, 0}, kSize);
        // Clamping the corner into the ink's bounds gives the point of the ink nearest to it. Ink
        // starting at (22, 26) would be about 6.3 pixels from the corner (20, 20) and pass.
        const glm::vec2 nearest = glm::clamp(corner, glm::vec2(ink.min), glm::vec2(ink.max));
        EXPECT_LT(glm::distance(nearest, corner), 8.0f)
            << int(horizontal) << "/" << int(vertical) << ", see " << save(image, "ui-align.png");
    }
}

TEST_F(UiTest, ARectangleAddedAfterTextCoversIt) {
    RenderFrame frame = blackFrame();
    UiText text;
    text.text = "Hidden";
    text.position = {20, 20};
    text.size = {200, 60};
    text.fontSize = 30.0f;
    frame.ui.add(text);
    // The rectangle spans the whole text box. If text were painted after all rectangles, whatever
    // the order of adding, the glyphs would show up as ink.
    frame.ui.add(rect({0, 0}, {320, 120}, {0.0f, 0.0f, 0.3f, 1.0f}));
    const Texture image = capture(frame);
    EXPECT_EQ(inkIn(image, {0, 0}, {320, 120}).pixels, 0) << save(image, "ui-covered.png");
}

}  // namespace
}  // namespace gw
