// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/UILayout.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/UIRect.h"

namespace gw {

// Finds an object's rectangle by climbing to its nearest canvas or the root of its tree, then
// placing each level inside the one above. rectOf does this for a single object, and place is the
// step it shares with walks that go down a tree. Results stay in reference pixels until
// screenRectOf applies the canvas's scale.
const Canvas* UILayout::canvasOf(const SceneObject& object) {
    return object.getComponentInParent<Canvas>();
}

float UILayout::scaleOf(const SceneObject& object, glm::vec2 screenSize) {
    const Canvas* canvas = canvasOf(object);
    return canvas ? canvas->scaleFactor(screenSize) : 1.0f;
}

Rect UILayout::rectOf(const SceneObject& object, glm::vec2 screenSize) {
    if (const Canvas* canvas = object.getComponent<Canvas>())
        return canvas->rect(screenSize);
    const Node* parentNode = object.node().parent();
    if (!parentNode)
        return {glm::vec2(0.0f), screenSize};
    const SceneObject& parent = parentNode->object();
    const Rect parentRect = rectOf(parent, screenSize);
    const GridLayout* grid = gridOf(parent);
    int index = 0;
    int count = 0;
    if (grid && takesCell(object)) {
        // The index is taken before the object counts itself, so it equals the number of
        // cell-taking siblings ahead of it: with two ahead and one behind, index is 2 and count
        // ends at 4.
        for (const Node* sibling : parentNode->children()) {
            if (&sibling->object() == &object)
                index = count;
            if (takesCell(sibling->object()))
                ++count;
        }
    }
    return place(object, parentRect, grid, index, count);
}

Rect UILayout::screenRectOf(const SceneObject& object, glm::vec2 screenSize) {
    return rectOf(object, screenSize).scaled(scaleOf(object, screenSize));
}

Rect UILayout::place(const SceneObject& child, const Rect& parentRect, const GridLayout* grid,
                     int cellIndex, int cellCount) {
    // A cell wins over the child's own anchors, position and size, which are not read in this
    // case.
    if (grid && takesCell(child))
        return grid->cellRect(cellIndex, cellCount, parentRect);
    if (const UIRect* rect = child.getComponent<UIRect>())
        return rect->placeIn(parentRect);
    return parentRect;
}

bool UILayout::takesCell(const SceneObject& child) {
    return child.activeSelf() && child.getComponent<UIRect>() != nullptr;
}

const GridLayout* UILayout::gridOf(const SceneObject& parent) {
    const GridLayout* grid = parent.getComponent<GridLayout>();
    return grid && grid->enabled() ? grid : nullptr;
}

}  // namespace gw
