// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/render/FontAtlas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gw {

// Rasterises glyphs on demand into one single-channel texture and remembers where each went. A
// lookup returns the cached entry or packs the new bitmap at a pen that runs left to right and
// drops to a new row when the current one is full. clear() resets texture, cache and pen together,
// so pointers handed out before it must not be used afterwards. Creating, filling, clearing and
// destroying the atlas need the GL context current.
FontAtlas::FontAtlas() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    const std::vector<std::uint8_t> blank(static_cast<std::size_t>(kSize) * kSize, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, blank.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

FontAtlas::~FontAtlas() {
    glDeleteTextures(1, &texture_);
}

const FontAtlas::Glyph* FontAtlas::glyph(const Font& font, FontStyle style, char32_t codepoint,
                                         float size) {
    // Whole quarter pixels make sizes exact as a key: 15.3 becomes 61 quarters and is rasterised
    // at 15.25.
    const auto quarters =
        static_cast<std::uint64_t>(std::lround(std::clamp(size, 0.0f, 4000.0f) * 4.0f));
    // Bit 0 holds the style, the code point follows, and the size starts at bit 32; a Unicode code
    // point needs 21 bits, so the parts cannot overlap.
    const std::uint64_t key = (quarters << 32) | (static_cast<std::uint64_t>(codepoint) << 1) |
                              (style == FontStyle::Bold ? 1u : 0u);
    const auto found = glyphs_.find(key);
    if (found != glyphs_.end())
        return &found->second;

    const GlyphBitmap bitmap = font.rasterize(codepoint, static_cast<float>(quarters) * 0.25f);
    Glyph glyph;
    // A blank glyph takes no texture space but is still cached, with zero size.
    if (bitmap.width > 0) {
        // Tested before the pen moves, so a bitmap too big for even an empty atlas leaves the
        // packing state alone.
        if (bitmap.width + 2 * kPadding > kSize || bitmap.height + 2 * kPadding > kSize) {
            return nullptr;
        }
        // With the pen at 1010, a bitmap 20 wide would end at 1031 with its padding, so it starts
        // a new row below the tallest glyph of this one.
        if (penX_ + bitmap.width + kPadding > kSize) {
            penX_ = kPadding;
            penY_ += rowHeight_ + kPadding;
            rowHeight_ = 0;
        }
        if (penY_ + bitmap.height + kPadding > kSize)
            return nullptr;
        glBindTexture(GL_TEXTURE_2D, texture_);
        // Coverage rows are packed bytes; under GL's default alignment of 4, rows 5 wide would be
        // read 8 apart.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, penX_, penY_, bitmap.width, bitmap.height, GL_RED,
                        GL_UNSIGNED_BYTE, bitmap.coverage.data());
        constexpr float texel = 1.0f / static_cast<float>(kSize);
        glyph.uvMin = glm::vec2(penX_, penY_) * texel;
        glyph.uvMax = glm::vec2(penX_ + bitmap.width, penY_ + bitmap.height) * texel;
        glyph.offset = glm::vec2(bitmap.offsetX, bitmap.offsetY);
        glyph.size = glm::vec2(bitmap.width, bitmap.height);
        penX_ += bitmap.width + kPadding;
        rowHeight_ = std::max(rowHeight_, bitmap.height);
    }
    // Elements of an unordered_map stay put when it grows, so this pointer lasts until clear().
    return &glyphs_.emplace(key, glyph).first->second;
}

void FontAtlas::clear() {
    const std::vector<std::uint8_t> blank(static_cast<std::size_t>(kSize) * kSize, 0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSize, kSize, GL_RED, GL_UNSIGNED_BYTE, blank.data());
    glyphs_.clear();
    penX_ = kPadding;
    penY_ = kPadding;
    rowHeight_ = 0;
}

void FontAtlas::bind(GLuint unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture_);
}

}  // namespace gw
