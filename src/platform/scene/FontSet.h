// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/scene/Font.h"
#include "platform/scene/FontStyle.h"
#include "platform/scene/TextLayout.h"

namespace gw {

// The regular and bold faces the UI writes with.
class FontSet {
public:
    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // The game's fonts, loaded on first use and shared by layout and drawing. When a file is
    // missing or damaged, loadError() says which, and texts measure and draw as nothing.
    static const FontSet& standard();

    [[nodiscard]] static std::unique_ptr<FontSet> load(const std::string& regularPath,
                                                       const std::string& boldPath,
                                                       std::string& error);

    bool loaded() const { return regular_ && bold_; }
    const std::string& loadError() const { return loadError_; }
    // Null only when not loaded().
    const Font* font(FontStyle style) const;

    TextLayout layout(std::string_view utf8, float size, FontStyle style = FontStyle::Regular,
                      float wrapWidth = 0.0f) const;
    // Width and height (px) that the text takes at size (px); see TextLayout::size().
    glm::vec2 measure(std::string_view utf8, float size, FontStyle style = FontStyle::Regular,
                      float wrapWidth = 0.0f) const;

private:
    FontSet() = default;

    std::unique_ptr<Font> regular_;
    std::unique_ptr<Font> bold_;
    std::string loadError_;
};

}  // namespace gw
