// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Font.h"

namespace gw {

// Where each glyph of a text goes, shared by text measuring and drawing so both agree.
class TextLayout {
public:
    struct Glyph {
        char32_t codepoint;
        float x;  // pen position from the start of its line (px)
        int line;
    };

    // wrapWidth (px) > 0 breaks lines at spaces (or inside a word that alone is too wide).
    static TextLayout build(const Font& font, std::string_view utf8, float size,
                            float wrapWidth = 0.0f);

    const std::vector<Glyph>& glyphs() const { return glyphs_; }
    const std::vector<float>& lineWidths() const { return lineWidths_; }
    // Distance from the top of the text to line's baseline (px).
    float baseline(int line) const { return ascent_ + line * lineHeight_; }
    // Widest line, and ascender of the first line to descender of the last (px).
    glm::vec2 size() const { return size_; }

private:
    std::vector<Glyph> glyphs_;
    std::vector<float> lineWidths_;
    float ascent_ = 0.0f;
    float lineHeight_ = 0.0f;
    glm::vec2 size_{0.0f};
};

}  // namespace gw
