// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/ActionList.h"
#include "platform/core/Color.h"
#include "platform/ui/Widget.h"

namespace gw {

class Image;

// A push button: runs its click list when the pointer that pressed it is lifted over it, and
// tints its image while pressed, under the mouse cursor or focused, or not interactable.
class Button : public Widget {
public:
    using Base = Widget;
    static void describe(TypeBuilder<Button>& t);

    ActionList onClick;
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color hoveredColor{0.86f, 0.92f, 1.0f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Ref<Image> targetGraphic;  // the tinted image; empty: the Image on the same object

    // Runs the click list, if interactable (action lists may click a button by name too).
    void click();
    // Held by a pointer that is over it.
    bool pressed() const { return heldBy().has_value() && over_; }
    // The tint for the current state: disabled, pressed, hovered (or focused) or normal.
    Color tint() const;
    const Image* tintedImage() const;

protected:
    void onPress(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onRelease(const PointerEvent& event) override;
    void onPointerLost() override;

private:
    bool over_ = false;
};

}  // namespace gw
