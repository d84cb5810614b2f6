// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/TouchArea.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/ui/UILayout.h"

namespace gw {

// Turns pointer movement per event into two axis values through a shared writer, which is released
// when the pointer lifts or is lost.
void TouchArea::describe(TypeBuilder<TouchArea>& t) {
    t.field("horizontalAxis", &TouchArea::horizontalAxis);
    t.field("verticalAxis", &TouchArea::verticalAxis);
    t.field("sensitivity", &TouchArea::sensitivity);
}

void TouchArea::onPress(const PointerEvent&) {
    // A press has not moved yet, so it takes the axes at 0.
    write(glm::vec2(0.0f));
}

void TouchArea::onDrag(const PointerEvent& event) {
    const float scale = UILayout::scaleOf(object(), event.screenSize);
    if (!(scale > 0.0f))
        return;
    // 20 window px at scale 2 and sensitivity 0.05 give 0.5. A drag event without movement writes
    // 0.
    const glm::vec2 moved = event.delta / scale * sensitivity;
    write({moved.x, -moved.y});
}

void TouchArea::onRelease(const PointerEvent&) {
    axes_.release(*this);
}

void TouchArea::onPointerLost() {
    axes_.release(*this);
}

void TouchArea::write(glm::vec2 value) {
    axes_.write(*this, horizontalAxis, std::clamp(value.x, -1.0f, 1.0f));
    axes_.write(*this, verticalAxis, std::clamp(value.y, -1.0f, 1.0f));
}

}  // namespace gw
