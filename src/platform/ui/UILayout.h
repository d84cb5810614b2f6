// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/vec2.hpp>

#include "platform/ui/Rect.h"

namespace gw {

class Canvas;
class GridLayout;
class SceneObject;

// The layout rules, one object at a time: a canvas fills the window; a child sits in its
// parent's rect by its UIRect, or in a cell when the parent has an enabled grid; an object
// without a UIRect fills its parent. Objects outside any canvas are laid out in window pixels.
class UILayout {
public:
    // The nearest canvas at or above the object, nullptr outside any.
    static const Canvas* canvasOf(const SceneObject& object);
    // Window pixels per reference pixel of the object's canvas (1 outside any).
    static float scaleOf(const SceneObject& object, glm::vec2 screenSize);
    // In the reference pixels of the object's canvas.
    static Rect rectOf(const SceneObject& object, glm::vec2 screenSize);
    static Rect screenRectOf(const SceneObject& object, glm::vec2 screenSize);

    // One step down, for walks that go through a parent's children in order: where `child`
    // sits in its parent's rect. `grid` is the parent's enabled grid or nullptr; `cellIndex`
    // and `cellCount` say which of its cells the child takes (see takesCell).
    static Rect place(const SceneObject& child, const Rect& parentRect, const GridLayout* grid,
                      int cellIndex, int cellCount);
    // Whether a child of a grid takes one of its cells.
    static bool takesCell(const SceneObject& child);
    // The parent's grid when it is enabled.
    static const GridLayout* gridOf(const SceneObject& parent);
};

}  // namespace gw
