// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct stbtt_fontinfo;

namespace gw {

// A glyph's coverage image, one byte per pixel, rows from the top.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int offsetX = 0;  // from the pen position to the bitmap's left edge (px)
    int offsetY = 0;  // from the baseline to the bitmap's top edge (px, negative = above)
    std::vector<std::uint8_t> coverage;
};

// A TrueType font file. Sizes are pixel heights from the ascender to the descender, so glyph
// metrics scale linearly with them. Needs no window: UI layout measures text headless.
class Font {
public:
    [[nodiscard]] static std::unique_ptr<Font> load(const std::string& path, std::string& error);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    float ascent(float size) const;   // above the baseline (px), positive
    float descent(float size) const;  // below the baseline (px), negative
    float lineGap(float size) const;  // extra space between lines (px)
    float lineHeight(float size) const { return ascent(size) - descent(size) + lineGap(size); }

    bool hasGlyph(char32_t codepoint) const;
    float advance(char32_t codepoint, float size) const;  // pen movement (px)
    float kerning(char32_t left, char32_t right, float size) const;
    GlyphBitmap rasterize(char32_t codepoint, float size) const;

private:
    Font() = default;
    float scale(float size) const;
    int glyphIndex(char32_t codepoint) const;

    std::vector<unsigned char> data_;
    std::unique_ptr<stbtt_fontinfo> info_;
    int ascentUnits_ = 0;
    int descentUnits_ = 0;
    int lineGapUnits_ = 0;
    // Glyph lookups walk the font's tables; text is laid out every frame.
    mutable std::unordered_map<char32_t, int> glyphIndices_;
    mutable std::unordered_map<int, int> advanceUnits_;
    mutable std::unordered_map<std::uint64_t, int> kerningUnits_;  // key: left << 32 | right
};

}  // namespace gw
