// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/TextLayout.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/FontSet.h"

namespace gw {
namespace {

// Measures and breaks text with the standard fonts and checks that damaged font files are refused.
// Expected widths and heights are computed from the same font's advances, kerning and line height,
// so the tests don't depend on fixed pixel values. The layout tests share one font set that must
// have loaded; the font file tests use none of this fixture and write their own broken files to
// the temporary directory.
class TextLayoutTest : public ::testing::Test {
protected:
    // A fatal failure here makes the test framework skip the test body, which matters because
    // `regular()` dereferences the font pointer unchecked.
    void SetUp() override {
        ASSERT_TRUE(FontSet::standard().loaded()) << FontSet::standard().loadError();
    }
    const Font& regular() const { return *FontSet::standard().font(FontStyle::Regular); }
    // A wrap of 0 sets no width limit, so lines break only at newlines.
    glm::vec2 measure(const char* text, float size, float wrap = 0.0f) const {
        return FontSet::standard().measure(text, size, FontStyle::Regular, wrap);
    }
};

TEST_F(TextLayoutTest, WidthIsTheAdvancesPlusKerning) {
    const float size = 20.0f;
    const float expected = regular().advance(U'A', size) + regular().kerning(U'A', U'V', size) +
                           regular().advance(U'V', size);
    EXPECT_FLOAT_EQ(measure("AV", size).x, expected);
    EXPECT_LT(regular().kerning(U'A', U'V', size), 0.0f) << "DejaVu pulls A and V together";
}

// The first line counts as the font size, and only further lines add the line height: three lines
// are 18 plus two line heights. Empty text measures zero, not one line.
TEST_F(TextLayoutTest, HeightIsTheSizeThenOneLineHeightPerExtraLine) {
    const float size = 18.0f;
    EXPECT_FLOAT_EQ(measure("Dig", size).y, size);
    EXPECT_FLOAT_EQ(measure("Dig\nhere\nnow", size).y, size + 2.0f * regular().lineHeight(size));
    EXPECT_EQ(measure("", size), glm::vec2(0.0f));
}

// Tripling the size triples both measures, which leaves no room for rounding advances to whole
// pixels at each size.
TEST_F(TextLayoutTest, MeasuresScaleWithTheSize) {
    const glm::vec2 small = measure("Погрузчик 42", 12.0f);
    const glm::vec2 large = measure("Погрузчик 42", 36.0f);
    EXPECT_NEAR(large.x, 3.0f * small.x, 1e-3f);
    EXPECT_NEAR(large.y, 3.0f * small.y, 1e-3f);
}

TEST_F(TextLayoutTest, CyrillicAndBoldHaveTheirOwnGlyphs) {
    for (char32_t c : std::u32string(U"ЖжЩщЁёЮю"))
        EXPECT_TRUE(regular().hasGlyph(c));
    const FontSet& fonts = FontSet::standard();
    EXPECT_GT(fonts.measure("Экскаватор", 20.0f, FontStyle::Bold).x,
              fonts.measure("Экскаватор", 20.0f, FontStyle::Regular).x);
}

TEST_F(TextLayoutTest, WrappingBreaksAtTheLastSpaceThatFits) {
    const float size = 16.0f;
    // One unit of slack keeps rounding from pushing "beta" down, yet is far too little for
    // "gamma".
    const float width = measure("alpha beta", size).x + 1.0f;
    const TextLayout layout = TextLayout::build(regular(), "alpha beta gamma", size, width);
    ASSERT_EQ(layout.lineWidths().size(), 2u);
    // The space at the break counts towards neither line.
    EXPECT_FLOAT_EQ(layout.lineWidths()[0], measure("alpha beta", size).x);
    EXPECT_FLOAT_EQ(layout.lineWidths()[1], measure("gamma", size).x);
    EXPECT_EQ(layout.glyphs().back().codepoint, U'a');
    EXPECT_EQ(layout.glyphs().back().line, 1);
    EXPECT_FLOAT_EQ(layout.baseline(1) - layout.baseline(0), regular().lineHeight(size));
}

TEST_F(TextLayoutTest, AWordWiderThanTheBoxIsSplitWhereItOverflows) {
    const float size = 16.0f;
    // Three letters fit in a line, so eight split into 3, 3 and 2. The glyph count below shows
    // that none is lost at the splits.
    const float width = measure("WWW", size).x + 0.5f;
    const TextLayout layout = TextLayout::build(regular(), "WWWWWWWW", size, width);
    ASSERT_EQ(layout.lineWidths().size(), 3u);
    for (float line : layout.lineWidths())
        EXPECT_LE(line, width);
    EXPECT_EQ(layout.glyphs().size(), 8u);
}

std::string writeFile(const std::string& name, const std::vector<char>& bytes) {
    const std::string path = (std::filesystem::path(::testing::TempDir()) / name).string();
    // The stream is a temporary that closes at the end of this statement, so the bytes are written
    // out before the path is returned.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
    return path;
}

std::vector<char> realFontBytes() {
    std::ifstream file(FontSet::kRegularPath, std::ios::binary);
    // A file that can't be opened gives an empty vector, which the caller has to check for.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(FontTest, MissingOrDamagedFontFilesGiveAnErrorNamingTheFile) {
    const std::vector<char> font = realFontBytes();
    // Also guards the fixed offsets used below: byte 20 and the first 4096 bytes.
    ASSERT_GT(font.size(), 100000u);
    std::vector<char> tableBeyondEnd = font;
    // The font header takes 12 bytes and a table entry keeps its offset 8 bytes in, high byte
    // first. 0x7F there puts the table some two billion bytes into the file.
    tableBeyondEnd[12 + 8] = '\x7F';  // first table's offset, high byte
    // path, expected part of the message
    const std::pair<std::string, std::string> cases[] = {
        {"/nonexistent/font.ttf", "cannot open font file"},
        {writeFile("empty.ttf", {}), "is too short to be a font"},
        {writeFile("text.ttf", {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't', '!', '!', '!'}),
         "is not a TrueType or OpenType font"},
        {writeFile("truncated.ttf", {font.begin(), font.begin() + 4096}), "beyond its end"},
        {writeFile("table-beyond-end.ttf", tableBeyondEnd), "has a table beyond its end"},
    };
    for (const auto& [path, message] : cases) {
        std::string error;
        EXPECT_EQ(Font::load(path, error), nullptr) << path;
        EXPECT_NE(error.find(message), std::string::npos) << error;
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
}

// A good regular face doesn't rescue a set whose bold face is broken. The final load is judged by
// its pointer, since `error` was already filled by the failed one.
TEST(FontTest, AFontSetFailsWhenEitherFaceFails) {
    const std::string damaged = writeFile("damaged-bold.ttf", {'x'});
    std::string error;
    EXPECT_EQ(FontSet::load(FontSet::kRegularPath, damaged, error), nullptr);
    EXPECT_NE(error.find(damaged), std::string::npos) << error;
    EXPECT_NE(FontSet::load(FontSet::kRegularPath, FontSet::kBoldPath, error), nullptr) << error;
}

}  // namespace
}  // namespace gw
