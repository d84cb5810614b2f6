// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/TextLayout.h"

#include <algorithm>
#include <string>

#include "platform/scene/Utf8.h"

namespace gw {
namespace {

// Splits a text into lines and gives each glyph its pen position from the start of its line.
// TextLayout::build decodes the text, has breakLines cut it, then walks each line adding kerning
// before every glyph but the first and the advance after it. measureLine sums the same steps, so
// breaking and placing agree on widths.
float measureLine(const Font& font, std::u32string_view line, float size) {
    float width = 0.0f;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (i > 0)
            width += font.kerning(line[i - 1], line[i], size);
        width += font.advance(line[i], size);
    }
    return width;
}

// Greedy breaking: a line ends at its last space once the next glyph would not fit; the
// space itself is dropped.
std::vector<std::u32string> breakLines(const Font& font, const std::u32string& text, float size,
                                       float wrapWidth) {
    // One line exists from the start, so the result is never empty, and a text ending in a newline
    // ends in an empty line.
    std::vector<std::u32string> lines(1);
    float width = 0.0f;
    for (const char32_t c : text) {
        std::u32string& line = lines.back();
        if (c == U'\n') {
            lines.emplace_back();
            width = 0.0f;
            continue;
        }
        const float step =
            font.advance(c, size) + (line.empty() ? 0.0f : font.kerning(line.back(), c, size));
        // An empty line takes any glyph, however wide, so each pass places its glyph and no line
        // is broken for nothing.
        if (wrapWidth > 0.0f && !line.empty() && width + step > wrapWidth) {
            if (c == U' ') {
                lines.emplace_back();
                width = 0.0f;
                continue;
            }
            const std::size_t space = line.rfind(U' ');
            // With 10 px glyphs, no kerning and a 50 px limit, "ab cdef" overflows at e: "ab"
            // stays, "cd" moves down with width 20, and e makes it 30. Without a space the new
            // line starts with the glyph itself.
            std::u32string rest = space == std::u32string::npos ? U"" : line.substr(space + 1);
            if (space != std::u32string::npos)
                line.erase(space);
            lines.push_back(std::move(rest));
            width = measureLine(font, lines.back(), size);
            const std::u32string& next = lines.back();
            width +=
                font.advance(c, size) + (next.empty() ? 0.0f : font.kerning(next.back(), c, size));
            lines.back().push_back(c);
            continue;
        }
        width += step;
        line.push_back(c);
    }
    return lines;
}

}  // namespace

TextLayout TextLayout::build(const Font& font, std::string_view utf8, float size, float wrapWidth) {
    TextLayout layout;
    // A negative size counts as 0 and gives no glyphs or lines, though ascent and line height are
    // still set.
    size = std::max(size, 0.0f);
    layout.ascent_ = font.ascent(size);
    layout.lineHeight_ = font.lineHeight(size);
    if (utf8.empty() || size == 0.0f)
        return layout;
    const std::vector<std::u32string> lines = breakLines(font, Utf8::decode(utf8), size, wrapWidth);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const std::u32string& line = lines[l];
        float x = 0.0f;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (i > 0)
                x += font.kerning(line[i - 1], line[i], size);
            layout.glyphs_.push_back({line[i], x, static_cast<int>(l)});
            x += font.advance(line[i], size);
        }
        layout.lineWidths_.push_back(x);
    }
    const float widest = *std::max_element(layout.lineWidths_.begin(), layout.lineWidths_.end());
    const auto lineCount = static_cast<float>(lines.size());
    // Line height counts only between lines: three lines of size 20 with line height 24 are 2 * 24
    // + 20 = 68 px high.
    layout.size_ = {widest, (lineCount - 1.0f) * layout.lineHeight_ + size};
    return layout;
}

}  // namespace gw
