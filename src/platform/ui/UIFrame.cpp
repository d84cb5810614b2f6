// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/UIFrame.h"

#include <unordered_map>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIRegistry.h"

namespace gw {

namespace {

// Lays out a world's UI as a flat, back-to-front list of elements and finds which one lies under a
// point. build takes the canvases in draw order, and addObject walks each one's tree, placing
// objects through UILayout and collecting buttons on the way. Only after all the walks are tints
// applied and the focus bars appended, since both need the finished list. hitTest reads that same
// list from its end.
template <typename T>
const T* liveComponent(const SceneObject& object) {
    for (const T* c : object.getComponents<T>()) {
        if (c->isActiveAndEnabled())
            return c;
    }
    return nullptr;
}

// Multiplies channel by channel, alpha included, so a channel at 0.5 under a tint of 0.8 comes out
// at 0.4.
Color operator*(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

UIFrame UIFrame::build(const World& world, glm::vec2 screenSize) {
    UIFrame frame;
    frame.screenSize_ = screenSize;
    const UIRegistry* registry = UIRegistry::find(world);
    if (!registry)
        return frame;
    std::vector<const Button*> buttons;
    for (const Canvas* canvas : registry->canvasesInDrawOrder()) {
        const float scale = canvas->scaleFactor(screenSize);
        frame.addObject(canvas->object(), *canvas, canvas->rect(screenSize), scale, buttons);
    }

    // A button may tint an image anywhere, so tints are applied once everything is placed.
    std::unordered_map<const Image*, Color> tints;
    const SceneObject* focusedObject = nullptr;
    for (const Button* button : buttons) {
        // When several buttons tint the same image, the last one met in the walk wins.
        if (const Image* target = button->tintedImage())
            tints[target] = button->tint();
        if (button->focused())
            focusedObject = &button->object();
    }
    const UIElement* focused = nullptr;
    for (UIElement& e : frame.elements_) {
        if (auto it = tints.find(e.image); e.image && it != tints.end())
            e.color = e.color * it->second;
        if (e.object == focusedObject)
            focused = &e;
    }
    // Passes a copy, because the bars are pushed into the very vector that `focused` points into,
    // and a reallocation would leave that pointer dangling.
    if (focused)
        frame.addFocusFrame(UIElement(*focused));
    return frame;
}

void UIFrame::addFocusFrame(const UIElement& button) {
    // The hover tint alone is easy to miss on a pad across the room.
    constexpr float kGap = 4.0f;    // reference px between the button and the frame
    constexpr float kWidth = 4.0f;  // reference px
    constexpr Color kFrameColor{1.0f, 1.0f, 1.0f, 1.0f};
    const float gap = kGap * button.scale;
    const float out = gap + kWidth * button.scale;
    const glm::vec2 lo = button.rect.min;
    const glm::vec2 hi = button.rect.max;
    // At scale 1, gap is 4 and out is 8, so a button from (100, 50) to (200, 80) gets a top bar
    // from (92, 42) to (208, 46). The side bars span only y 46 to 84, between the top and bottom
    // bars, so no corner is drawn twice.
    const Rect bars[] = {
        {{lo.x - out, lo.y - out}, {hi.x + out, lo.y - gap}},
        {{lo.x - out, hi.y + gap}, {hi.x + out, hi.y + out}},
        {{lo.x - out, lo.y - gap}, {lo.x - gap, hi.y + gap}},
        {{hi.x + gap, lo.y - gap}, {hi.x + out, hi.y + gap}},
    };
    for (const Rect& bar : bars) {
        UIElement e = button;
        e.rect = bar;
        // hitTest passes over elements without an image, so the bars never catch the pointer.
        e.image = nullptr;
        e.text = nullptr;
        e.color = kFrameColor;
        e.plainBox = true;
        elements_.push_back(e);
    }
}

void UIFrame::addObject(const SceneObject& object, const Canvas& canvas, const Rect& rect,
                        float scale, std::vector<const Button*>& buttons) {
    if (const Button* button = liveComponent<Button>(object))
        buttons.push_back(button);
    const Image* image = liveComponent<Image>(object);
    const Text* text = liveComponent<Text>(object);
    if (image || text) {
        UIElement e;
        e.object = &object;
        e.canvas = &canvas;
        // Only the stored copy is scaled. The recursion hands down `rect` in reference pixels,
        // otherwise the scale would be applied again at each level.
        e.rect = rect.scaled(scale);
        e.scale = scale;
        e.image = image;
        e.color = image ? image->color : Color{};
        e.text = text;
        elements_.push_back(e);
    }
    const GridLayout* grid = UILayout::gridOf(object);
    int cellCount = 0;
    if (grid) {
        for (const Node* child : object.node().children())
            cellCount += UILayout::takesCell(child->object()) ? 1 : 0;
    }
    int cellIndex = 0;
    for (const Node* childNode : object.node().children()) {
        const SceneObject& child = childNode->object();
        // A nested canvas is a root of its own, drawn in its own turn.
        if (!child.activeInHierarchy() || child.getComponent<Canvas>())
            continue;
        // The index moves on only after a child that takes a cell. Of three active children where
        // the middle one has no UIRect, the outer two get cells 0 and 1 and the middle one fills
        // the parent.
        const Rect childRect = UILayout::place(child, rect, grid, cellIndex, cellCount);
        if (grid && UILayout::takesCell(child))
            ++cellIndex;
        addObject(child, canvas, childRect, scale, buttons);
    }
}

const SceneObject* UIFrame::hitTest(glm::vec2 point) const {
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
        if (it->image && it->image->raycastTarget && it->rect.contains(point))
            return it->object;
    }
    return nullptr;
}

}  // namespace gw
