// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/Font.h"

#include <fstream>
#include <iterator>
#include <utility>

#include <stb_truetype.h>

namespace gw {
namespace {

// Loads a font file into memory, checks it, and answers metric and bitmap queries through
// stb_truetype. A Font is handed out only after the byte checks, the library's own setup and the
// height check have passed, so the queries use info_ without testing it. Metric queries turn a
// codepoint into a glyph index, fetch a value in font units and scale it to pixels last. The const
// queries fill mutable caches without a lock, so threads sharing one Font must take turns.
std::uint32_t readU16(const std::vector<unsigned char>& d, std::size_t at) {
    return (static_cast<std::uint32_t>(d[at]) << 8) | d[at + 1];
}

// Font files are big-endian: bytes 00 01 00 00 read as 0x00010000. Neither reader checks bounds,
// so callers must first know that the bytes exist.
std::uint32_t readU32(const std::vector<unsigned char>& d, std::size_t at) {
    return (readU16(d, at) << 16) | readU16(d, at + 2);
}

// Packs the characters in the order readU32 uses, so the two results compare directly. The name
// needs four characters, hence the trailing space in "CFF ".
std::uint32_t tag(const char* name) {
    return (static_cast<std::uint32_t>(name[0]) << 24) |
           (static_cast<std::uint32_t>(name[1]) << 16) |
           (static_cast<std::uint32_t>(name[2]) << 8) | static_cast<std::uint32_t>(name[3]);
}

struct TableSpan {
    std::size_t offset = 0;
    std::size_t length = 0;
    bool found = false;
};

// stb_truetype trusts the file, so everything it reads must first be checked to lie inside
// the data: the table directory and, for outline fonts, every glyph's place in 'glyf'.
// Returns what is wrong, or nothing.
std::string checkFontData(const std::vector<unsigned char>& d) {
    // The directory's header takes 12 bytes; the version and table count below are read from it.
    if (d.size() < 12)
        return "is too short to be a font";
    const std::uint32_t version = readU32(d, 0);
    if (version != 0x00010000u && version != tag("true") && version != tag("OTTO")) {
        return "is not a TrueType or OpenType font";
    }
    const std::size_t tableCount = readU16(d, 4);
    // Each table record takes 16 bytes, so 10 tables need 172 bytes. Passing this lets the loop
    // read every record without further checks.
    if (12 + 16 * tableCount > d.size())
        return "has a table directory beyond its end";
    TableSpan head, maxp, loca, glyf, cmap, hhea, hmtx, cff;
    const std::pair<const char*, TableSpan*> wanted[] = {
        {"head", &head}, {"maxp", &maxp}, {"loca", &loca}, {"glyf", &glyf},
        {"cmap", &cmap}, {"hhea", &hhea}, {"hmtx", &hmtx}, {"CFF ", &cff}};
    for (std::size_t i = 0; i < tableCount; ++i) {
        const std::size_t record = 12 + 16 * i;
        const std::size_t offset = readU32(d, record + 8);
        const std::size_t length = readU32(d, record + 12);
        // The offset is tested first so that the subtraction cannot wrap below zero.
        if (offset > d.size() || length > d.size() - offset)
            return "has a table beyond its end";
        for (const auto& [name, span] : wanted) {
            if (readU32(d, record) == tag(name))
                *span = {offset, length, true};
        }
    }
    // The minimum lengths cover the fields read below: head up to byte 51, maxp up to byte 5 and
    // hhea up to byte 35.
    if (!head.found || !maxp.found || !cmap.found || !hhea.found || !hmtx.found ||
        head.length < 54 || maxp.length < 6 || hhea.length < 36) {
        return "lacks tables every font needs";
    }
    const std::size_t glyphCount = readU16(d, maxp.offset + 4);
    const std::size_t longMetrics = readU16(d, hhea.offset + 34);
    // A long metric takes 4 bytes and each remaining glyph 2: 100 glyphs with 10 long metrics need
    // 220 bytes. At least one long metric must exist, because the remaining glyphs reuse the last
    // one's advance.
    if (longMetrics == 0 || longMetrics > glyphCount ||
        4 * longMetrics + 2 * (glyphCount - longMetrics) > hmtx.length) {
        return "has a short glyph metrics table";
    }
    // CFF outlines live in their own table, so the loca and glyf checks below do not apply to
    // them.
    if (cff.found)
        return "";
    if (!loca.found || !glyf.found)
        return "has no glyph outlines";
    const bool longOffsets = readU16(d, head.offset + 50) != 0;
    // The index has one entry more than there are glyphs, since a glyph's length is the gap
    // between its entry and the next.
    if ((glyphCount + 1) * (longOffsets ? 4 : 2) > loca.length)
        return "has a short glyph index";
    std::size_t previous = 0;
    for (std::size_t g = 0; g <= glyphCount; ++g) {
        // Short entries store half the byte offset: 300 stands for byte 600.
        const std::size_t at =
            longOffsets ? readU32(d, loca.offset + 4 * g) : 2 * readU16(d, loca.offset + 2 * g);
        // Offsets may repeat, which marks a glyph without an outline, but must not go back, or a
        // length would come out negative.
        if (at < previous || at > glyf.length)
            return "has glyphs outside its outline table";
        previous = at;
    }
    return "";
}

}  // namespace

std::unique_ptr<Font> Font::load(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open font file '" + path + "'";
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    // The bytes must be in place before stbtt_InitFont, which keeps a pointer to them. Changing or
    // reallocating data_ later would leave info_ pointing at freed or wrong memory.
    font->data_.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    const std::string problem = checkFontData(font->data_);
    if (!problem.empty()) {
        error = "font file '" + path + "' " + problem;
        return nullptr;
    }
    font->info_ = std::make_unique<stbtt_fontinfo>();
    if (stbtt_InitFont(font->info_.get(), font->data_.data(), 0) == 0) {
        error = "font file '" + path + "' is not a font stb_truetype can read";
        return nullptr;
    }
    stbtt_GetFontVMetrics(font->info_.get(), &font->ascentUnits_, &font->descentUnits_,
                          &font->lineGapUnits_);
    // scale() divides by this difference, so zero or less is refused here. The descent is normally
    // negative, which makes the subtraction add the two heights.
    if (font->ascentUnits_ - font->descentUnits_ <= 0) {
        error = "font file '" + path + "' has no usable vertical metrics";
        return nullptr;
    }
    return font;
}

// Defined here because the header only forward-declares stbtt_fontinfo, and unique_ptr needs the
// complete type to delete it.
Font::~Font() = default;

// Pixels per font unit: ascent 1900 and descent -500 at size 24 give 24 / 2400 = 0.01.
float Font::scale(float size) const {
    return size / static_cast<float>(ascentUnits_ - descentUnits_);
}

float Font::ascent(float size) const {
    return ascentUnits_ * scale(size);
}
float Font::descent(float size) const {
    return descentUnits_ * scale(size);
}
float Font::lineGap(float size) const {
    return lineGapUnits_ * scale(size);
}

int Font::glyphIndex(char32_t codepoint) const {
    const auto found = glyphIndices_.find(codepoint);
    if (found != glyphIndices_.end())
        return found->second;
    const int index = stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint));
    // A missing character is cached too, as index 0, so it is searched for only once.
    glyphIndices_.emplace(codepoint, index);
    return index;
}

bool Font::hasGlyph(char32_t codepoint) const {
    return glyphIndex(codepoint) != 0;
}

float Font::advance(char32_t codepoint, float size) const {
    const int glyph = glyphIndex(codepoint);
    // Cached in font units and by glyph, so one entry serves every size and all codepoints that
    // share the glyph.
    auto found = advanceUnits_.find(glyph);
    if (found == advanceUnits_.end()) {
        int advance = 0;
        int leftBearing = 0;
        stbtt_GetGlyphHMetrics(info_.get(), glyph, &advance, &leftBearing);
        found = advanceUnits_.emplace(glyph, advance).first;
    }
    return found->second * scale(size);
}

float Font::kerning(char32_t left, char32_t right, float size) const {
    const int leftGlyph = glyphIndex(left);
    const int rightGlyph = glyphIndex(right);
    // Glyphs 3 and 5 give 0x0000000300000005. The order matters, as a pair may kern differently
    // when reversed.
    const std::uint64_t key =
        (static_cast<std::uint64_t>(leftGlyph) << 32) | static_cast<std::uint32_t>(rightGlyph);
    auto found = kerningUnits_.find(key);
    if (found == kerningUnits_.end()) {
        found = kerningUnits_
                    .emplace(key, stbtt_GetGlyphKernAdvance(info_.get(), leftGlyph, rightGlyph))
                    .first;
    }
    return found->second * scale(size);
}

GlyphBitmap Font::rasterize(char32_t codepoint, float size) const {
    GlyphBitmap bitmap;
    const int glyph = glyphIndex(codepoint);
    const float s = scale(size);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The box is in whole pixels relative to the pen on the baseline, with y downwards, so y0 is
    // negative for parts above it.
    stbtt_GetGlyphBitmapBox(info_.get(), glyph, s, s, &x0, &y0, &x1, &y1);
    // A glyph without ink, such as a space, returns an empty bitmap; its advance still moves the
    // pen.
    if (x1 <= x0 || y1 <= y0)
        return bitmap;
    bitmap.width = x1 - x0;
    bitmap.height = y1 - y0;
    bitmap.offsetX = x0;
    bitmap.offsetY = y0;
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    // The stride equals the width, so rows follow each other without padding, as the resize above
    // assumes.
    stbtt_MakeGlyphBitmap(info_.get(), bitmap.coverage.data(), bitmap.width, bitmap.height,
                          bitmap.width, s, s, glyph);
    return bitmap;
}

}  // namespace gw
