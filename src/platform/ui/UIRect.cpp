// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/UIRect.h"

#include "platform/core/Log.h"
#include "platform/core/MathCodecs.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Display.h"
#include "platform/ui/UILayout.h"

namespace gw {

// Registers the layout fields by name, checks the anchors on creation and turns the fields into a
// rectangle. placeIn does the arithmetic for one given parent rect, while rect and screenRect go
// through UILayout with the size of the world's display.
void UIRect::describe(TypeBuilder<UIRect>& t) {
    t.field("anchorMin", &UIRect::anchorMin);
    t.field("anchorMax", &UIRect::anchorMax);
    t.field("pivot", &UIRect::pivot);
    t.field("position", &UIRect::position);
    t.field("size", &UIRect::size);
}

Rect UIRect::placeIn(const Rect& parent) const {
    const glm::vec2 boxMin = parent.min + anchorMin * parent.size();
    const glm::vec2 boxMax = parent.min + anchorMax * parent.size();
    // When the anchors meet, the box is empty and `size` is the whole size. When they are apart it
    // is a difference: -20 on both axes, stretched over an 800 x 600 parent, gives 780 x 580,
    // which is 10 px in from each side at pivot 0.5 and position 0.
    const glm::vec2 ownSize = boxMax - boxMin + size;
    const glm::vec2 pivotPoint = boxMin + (boxMax - boxMin) * pivot + position;
    const glm::vec2 min = pivotPoint - ownSize * pivot;
    return {min, min + ownSize};
}

Rect UIRect::rect() const {
    return UILayout::rectOf(object(), Display::sizeOf(world()));
}

Rect UIRect::screenRect() const {
    return UILayout::screenRectOf(object(), Display::sizeOf(world()));
}

void UIRect::onCreate() {
    const auto inUnitRange = [](glm::vec2 v) {
        return v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
    };
    // A NaN anchor fails the range comparisons, so it is replaced here too.
    if (!inUnitRange(anchorMin) || !inUnitRange(anchorMax) || anchorMin.x > anchorMax.x ||
        anchorMin.y > anchorMax.y) {
        logError("UIRect on \"", object().path(), "\": anchors ", anchorMin, " to ", anchorMax,
                 " must lie within 0..1 with anchorMin <= anchorMax; stretching over the parent");
        anchorMin = glm::vec2(0.0f);
        anchorMax = glm::vec2(1.0f);
    }
}

}  // namespace gw
