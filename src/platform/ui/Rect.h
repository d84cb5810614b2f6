// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/vec2.hpp>

namespace gw {

// An axis-aligned rectangle in UI space: origin at the top left, Y growing downward. Used both
// in a canvas's reference pixels and in window pixels.
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 size() const { return max - min; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    // Half-open, so two neighbouring cells never both claim a point on their shared edge.
    bool contains(glm::vec2 p) const {
        return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
    }
    Rect scaled(float factor) const { return {min * factor, max * factor}; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace gw
