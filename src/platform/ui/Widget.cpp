// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/Widget.h"

#include "platform/core/SceneObject.h"

namespace gw {

// Tracks which single pointer holds a widget and passes that pointer's events to the virtual
// handlers. press claims the widget, move and release act only for the claiming pointer, and
// release or onDisable frees it.
void Widget::describe(TypeBuilder<Widget>& t) {
    t.field("interactable", &Widget::interactable);
    t.operation("setInteractable", &Widget::setInteractable);
}

Widget* Widget::reachedThrough(const SceneObject* hit) {
    for (const Node* node = hit ? &hit->node() : nullptr; node; node = node->parent()) {
        for (Widget* widget : node->object().getComponents<Widget>()) {
            // An enabled widget that is not interactable still ends the climb, so a press on it
            // does not fall through to an ancestor.
            if (widget->isActiveAndEnabled())
                return widget;
        }
    }
    return nullptr;
}

bool Widget::press(const PointerEvent& event) {
    if (pointer_ || !interactable || !isActiveAndEnabled())
        return false;
    pointer_ = event.pointerId;
    onPress(event);
    return true;
}

void Widget::move(const PointerEvent& event) {
    if (pointer_ == event.pointerId)
        onDrag(event);
}

void Widget::release(const PointerEvent& event) {
    if (pointer_ != event.pointerId)
        return;
    // Freed before the handler runs, so onRelease already sees heldBy() empty.
    pointer_.reset();
    onRelease(event);
}

void Widget::onDisable() {
    hovered_ = false;
    focused_ = false;
    if (pointer_) {
        pointer_.reset();
        onPointerLost();
    }
}

}  // namespace gw
