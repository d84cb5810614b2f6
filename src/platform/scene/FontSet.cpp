// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/FontSet.h"

namespace gw {

// Pairs a regular and a bold Font and lays out text with either. Loading yields both faces or no
// set at all; the shared standard set turns such a failure into a set without faces that keeps the
// message, and layout and measuring then give empty results instead of failing.
const FontSet& FontSet::standard() {
    static const FontSet fonts = [] {
        FontSet set;
        std::string error;
        std::unique_ptr<FontSet> loaded = load(kRegularPath, kBoldPath, error);
        if (loaded)
            return std::move(*loaded);
        set.loadError_ = error;
        return set;
    }();
    return fonts;
}

std::unique_ptr<FontSet> FontSet::load(const std::string& regularPath, const std::string& boldPath,
                                       std::string& error) {
    std::unique_ptr<FontSet> set(new FontSet());
    // The regular face goes first and a failure stops at once, so the error names the first file
    // that failed.
    set->regular_ = Font::load(regularPath, error);
    if (!set->regular_)
        return nullptr;
    set->bold_ = Font::load(boldPath, error);
    if (!set->bold_)
        return nullptr;
    return set;
}

const Font* FontSet::font(FontStyle style) const {
    return style == FontStyle::Bold ? bold_.get() : regular_.get();
}

TextLayout FontSet::layout(std::string_view utf8, float size, FontStyle style,
                           float wrapWidth) const {
    const Font* face = font(style);
    // Without a face the default layout is returned, which keeps callers free of null checks.
    return face ? TextLayout::build(*face, utf8, size, wrapWidth) : TextLayout();
}

glm::vec2 FontSet::measure(std::string_view utf8, float size, FontStyle style,
                           float wrapWidth) const {
    return layout(utf8, size, style, wrapWidth).size();
}

}  // namespace gw
