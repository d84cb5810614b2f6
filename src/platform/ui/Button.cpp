// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/Button.h"

#include "platform/core/MathCodecs.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace gw {

// Turns pointer events into clicks and picks the tint from the state they leave behind. over_
// follows the pointer through press and drag and, together with heldBy(), makes pressed(). The
// release decides on the click from its own event, not from over_.
void Button::describe(TypeBuilder<Button>& t) {
    t.field("onClick", &Button::onClick);
    t.field("normalColor", &Button::normalColor);
    t.field("hoveredColor", &Button::hoveredColor);
    t.field("pressedColor", &Button::pressedColor);
    t.field("disabledColor", &Button::disabledColor);
    t.field("targetGraphic", &Button::targetGraphic);
    t.operation("click", &Button::click);
}

void Button::click() {
    if (interactable)
        onClick.run();
}

Color Button::tint() const {
    if (!interactable)
        return disabledColor;
    // Tested before hover, since a button held by the mouse is under the cursor too and would
    // otherwise show hoveredColor.
    if (pressed())
        return pressedColor;
    // The focus wears the hover look: both say which button a click or Confirm reaches.
    return hovered() || focused() ? hoveredColor : normalColor;
}

const Image* Button::tintedImage() const {
    if (const Image* target = targetGraphic.get())
        return target;
    return object().getComponent<Image>();
}

void Button::onPress(const PointerEvent& event) {
    over_ = event.over;
}

void Button::onDrag(const PointerEvent& event) {
    over_ = event.over;
}

void Button::onRelease(const PointerEvent& event) {
    // The click list may change or destroy objects, so the state is settled before it runs.
    over_ = false;
    if (event.over)
        click();
}

void Button::onPointerLost() {
    over_ = false;
}

}  // namespace gw
