// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/Widget.h"

namespace gw {

void Widget::describe(TypeBuilder<Widget>& t) {
    t.field("interactable", &Widget::interactable);
    t.operation("setInteractable", &Widget::setInteractable);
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
    pointer_.reset();
    onRelease(event);
}

void Widget::onDisable() {
    hovered_ = false;
    if (pointer_) {
        pointer_.reset();
        onPointerLost();
    }
}

}  // namespace gw
