// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/scene/FontStyle.h"
#include "platform/scene/Texture.h"

namespace gw {

// UI overlay items, drawn after the 3D scene. Positions are in framebuffer pixels from the
// top-left corner, y downwards.

struct UiRect {
    glm::vec2 position{0.0f};                // top-left corner (px)
    glm::vec2 size{0.0f};                    // (px)
    glm::vec4 color{1.0f};                   // sRGB 0..1, multiplied with the texture
    std::shared_ptr<const Texture> texture;  // optional
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};    // texture part: left, top, right, bottom (0..1)
    float cornerRadius = 0.0f;               // (px), at most half the shorter side
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct UiText {
    std::string text;          // UTF-8; '\n' starts a new line
    glm::vec2 position{0.0f};  // top-left corner of the box the text is aligned in (px)
    glm::vec2 size{0.0f};      // box size (px); the text may overflow it
    float fontSize = 16.0f;    // ascender-to-descender height (px)
    FontStyle style = FontStyle::Regular;
    glm::vec4 color{1.0f};  // sRGB 0..1
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    bool wrap = false;  // break lines at spaces to fit the box width
};

}  // namespace gw
