// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/Stick.h"

#include <glm/geometric.hpp>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Display.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIRect.h"

namespace gw {

// Drives two axes from a held pointer and, when not held, mirrors those axes on the knob. Press
// and drag both go through follow, while release and a lost pointer both go through springBack, so
// the axes are let go either way. Screen offsets have y down and the axes y up, hence the sign
// flips between them.
void Stick::describe(TypeBuilder<Stick>& t) {
    t.field("horizontalAxis", &Stick::horizontalAxis);
    t.field("verticalAxis", &Stick::verticalAxis);
    t.field("knob", &Stick::knob);
}

void Stick::onPress(const PointerEvent& event) {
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
    // Guards the divisions below; the axes and knob then keep their last state.
    if (!(radius.x > 0.0f && radius.y > 0.0f && scale > 0.0f))
        return;
    // Window pixels become layout units, then half-sizes of the rect: 50 right of the centre in a
    // rect 200 wide gives 0.5.
    glm::vec2 d = (event.position / scale - rect.center()) / radius;
    const float length = glm::length(d);
    if (length > 1.0f)
        d /= length;
    deflection_ = {d.x, -d.y};
    axes_.write(*this, horizontalAxis, deflection_.x);
    axes_.write(*this, verticalAxis, deflection_.y);
    showKnob(d, radius);
}

void Stick::springBack() {
    deflection_ = glm::vec2(0.0f);
    axes_.release(*this);
    // The offset is zero whatever the radius, so no layout is needed here.
    showKnob(glm::vec2(0.0f), glm::vec2(0.0f));
}

void Stick::onFrame() {
    InputSystem* input = world().service<InputSystem>();
    // While held, follow owns the deflection and the knob.
    if (heldBy() || !input)
        return;
    glm::vec2 shown{horizontalAxis.empty() ? 0.0f : input->axes().axis(horizontalAxis),
                    verticalAxis.empty() ? 0.0f : input->axes().axis(verticalAxis)};
    // Two keys at once push both axes full; the knob stays inside the ring.
    const float length = glm::length(shown);
    if (length > 1.0f)
        shown /= length;
    deflection_ = shown;
    const glm::vec2 screen = Display::sizeOf(world());
    const Rect rect = UILayout::rectOf(object(), screen);
    showKnob({shown.x, -shown.y}, rect.size() * 0.5f);
}

void Stick::showKnob(glm::vec2 d, glm::vec2 radius) {
    UIRect* k = knob.get();
    if (!k)
        return;
    // The rest is wherever the layout has put the knob, less what this stick moved it.
    const glm::vec2 rest = k->position - knobOffset_;
    // The offset is stored so the next call can take it off again; with position 30 and old offset
    // 10, the rest is 20.
    knobOffset_ = d * radius;
    k->position = rest + knobOffset_;
}

}  // namespace gw
