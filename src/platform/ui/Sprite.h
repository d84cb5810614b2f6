// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace gw {

// A picture made at run time (a downloaded banner): RGBA8 pixels, rows from the top down.
struct Sprite {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width x height x 4 bytes
    glm::ivec2 pivot{0, 0};          // px from the top-left corner
};

}  // namespace gw
