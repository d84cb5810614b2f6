// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <unordered_map>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "platform/scene/Font.h"
#include "platform/scene/FontStyle.h"

namespace gw {

// Glyph images rasterised on first use and packed in rows into one coverage texture.
class FontAtlas {
public:
    static constexpr int kSize = 1024;  // texels per side

    struct Glyph {
        glm::vec2 uvMin{0.0f};
        glm::vec2 uvMax{0.0f};
        glm::vec2 offset{0.0f};  // from the pen on the baseline to the top-left corner (px)
        glm::vec2 size{0.0f};    // (px); zero for blanks such as spaces
    };

    FontAtlas();
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // size (px) is rounded to a quarter pixel. Null when the atlas is full: clear() it and
    // lay the text out again.
    const Glyph* glyph(const Font& font, FontStyle style, char32_t codepoint, float size);
    void clear();
    void bind(GLuint unit) const;

private:
    static constexpr int kPadding = 1;

    GLuint texture_ = 0;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    int penX_ = kPadding;
    int penY_ = kPadding;
    int rowHeight_ = 0;
};

}  // namespace gw
