// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/Stick.h"

#include <glm/geometric.hpp>

#include "platform/core/SceneObject.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIRect.h"

namespace gw {

void Stick::describe(TypeBuilder<Stick>& t) {
    t.field("horizontalAxis", &Stick::horizontalAxis);
    t.field("verticalAxis", &Stick::verticalAxis);
    t.field("knob", &Stick::knob);
}

void Stick::onPress(const PointerEvent& event) {
    // Released, the knob is back at rest, wherever the layout has put it since.
    if (const UIRect* k = knob.get())
        knobRest_ = k->position;
    follow(event);
}

void Stick::onDrag(const PointerEvent& event) {
    follow(event);
}

void Stick::onRelease(const PointerEvent&) {
    springBack();
}

void Stick::onPointerLost() {
    springBack();
}

void Stick::follow(const PointerEvent& event) {
    const Rect rect = UILayout::rectOf(object(), event.screenSize);
    const float scale = UILayout::scaleOf(object(), event.screenSize);
    const glm::vec2 radius = rect.size() * 0.5f;
    if (!(radius.x > 0.0f && radius.y > 0.0f && scale > 0.0f))
        return;
    glm::vec2 d = (event.position / scale - rect.center()) / radius;
    const float length = glm::length(d);
    if (length > 1.0f)
        d /= length;
    deflection_ = {d.x, -d.y};
    axes_.write(*this, horizontalAxis, deflection_.x);
    axes_.write(*this, verticalAxis, deflection_.y);
    if (UIRect* k = knob.get())
        k->position = knobRest_ + d * radius;
}

void Stick::springBack() {
    deflection_ = glm::vec2(0.0f);
    axes_.release(*this);
    if (UIRect* k = knob.get())
        k->position = knobRest_;
}

}  // namespace gw
