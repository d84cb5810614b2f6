// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

namespace gw {

// The root of a UI panel. It fills the window and scales its layout, authored in reference
// pixels, to the window: with the default match a 1280 x 720 layout shown on an 800 x 480
// window is scaled by 480 / 720 and gets 1200 reference pixels of width. A canvas nested in
// another starts a layer of its own: it still fills the window and sorts by its own order.
class Canvas : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<Canvas>& t);

    glm::vec2 referenceResolution{1280.0f, 720.0f};  // px the layout is authored for, both > 0
    float matchWidthOrHeight = 1.0f;  // 0 scales with the window's width, 1 with its height
    int sortOrder = 0;                // higher draws over lower and catches pointers first

    // Window pixels per reference pixel.
    float scaleFactor(glm::vec2 screenSize) const;
    // The whole window in reference pixels.
    Rect rect(glm::vec2 screenSize) const;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace gw
