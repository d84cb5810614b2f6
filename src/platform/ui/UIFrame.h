// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/ui/UIElement.h"

namespace gw {

class Button;
class World;

// The UI of a world laid out for one window size: every drawn element of every enabled canvas
// in drawing order, back first (canvases by sort order, then each canvas's objects in hierarchy
// order, parents under their children). The renderer draws it in list order; the event system
// hit-tests it from the end. The button the keys' focus is on gets a frame drawn round it, last.
// It points into the scene: build it again after the scene changes.
class UIFrame {
public:
    static UIFrame build(const World& world, glm::vec2 screenSize);

    const std::vector<UIElement>& elements() const& { return elements_; }
    // A temporary frame hands its list over, so `for (e : UIFrame::build(...).elements())` is safe.
    std::vector<UIElement> elements() && { return std::move(elements_); }
    glm::vec2 screenSize() const { return screenSize_; }

    // The object of the front-most enabled, raycast-target image containing the window point,
    // or nullptr.
    const SceneObject* hitTest(glm::vec2 point) const;

private:
    void addObject(const SceneObject& object, const Canvas& canvas, const Rect& rect, float scale,
                   std::vector<const Button*>& buttons);
    void addFocusFrame(const UIElement& button);

    std::vector<UIElement> elements_;
    glm::vec2 screenSize_{0.0f};
};

}  // namespace gw
