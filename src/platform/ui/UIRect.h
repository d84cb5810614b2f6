// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

namespace gw {

// Where a UI object sits in its parent's rectangle. Units are reference pixels of its canvas,
// and (0, 0) is the top left with Y growing downward in anchors, pivots and positions alike.
//   anchors apart (0,0)-(1,1), size 0: stretches over the whole parent
//   anchors together at (1,1), pivot (1,1), position (-20,-20), size (100,50): a 100 x 50 box
//   20 px from the bottom right corner, at any window size
class UIRect : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<UIRect>& t);

    glm::vec2 anchorMin{0.5f};  // fractions of the parent rect, 0..1: the anchor box
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};     // fraction of its own rect that `position` places
    glm::vec2 position{0.0f};  // reference px from the anchor box's pivot point to the pivot
    // Reference px added to the anchor box: the whole size when the anchors meet.
    glm::vec2 size{100.0f};

    // Pure layout step: this rect inside a parent rect of the same units.
    Rect placeIn(const Rect& parent) const;
    // In its canvas's reference pixels, for the world's display.
    Rect rect() const;
    // In window pixels, for the world's display.
    Rect screenRect() const;

protected:
    void onCreate() override;
};

}  // namespace gw
