// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIRect.h"

namespace gw {

// Converts between a pointer's place on a track and a value from 0 to 1. A press or drag measures
// the track anew in window pixels, turns the pointer into a value and hands it to setValue, which
// moves the handle and then tells the listeners. The handle is placed through its anchors, as
// fractions of its parent, so placing it needs no screen size.
void Scrollbar::describe(TypeBuilder<Scrollbar>& t) {
    t.field("value", &Scrollbar::value_);
    t.field("handleSize", &Scrollbar::handleSize_);
    t.field("direction", &Scrollbar::direction);
    t.field("handle", &Scrollbar::handle);
    t.field("onValueChanged", &Scrollbar::onValueChanged);
    t.field("onPointerDown", &Scrollbar::onPointerDown);
    t.field("onPointerUp", &Scrollbar::onPointerUp);
    t.operation("setValue", &Scrollbar::setValue);
}

// The numbers follow the order of the enumerators in Direction, so the two must change together.
std::span<const EnumEntry> enumEntries(Scrollbar::Direction) {
    static const EnumEntry entries[] = {
        {"LeftToRight", 0},
        {"RightToLeft", 1},
        {"BottomToTop", 2},
        {"TopToBottom", 3},
    };
    return entries;
}

void Scrollbar::setValue(float value) {
    // std::clamp would let NaN through, and it would then stick in value_.
    if (std::isnan(value))
        return;
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == value_)
        return;
    // Value and handle are both up to date before the listeners run, so one that reads value()
    // gets the new one. One that sets the same value again stops at the equality test.
    value_ = value;
    placeHandle();
    onValueChanged.run(value_);
}

void Scrollbar::setHandleSize(float size) {
    if (std::isnan(size))
        return;
    handleSize_ = std::clamp(size, 0.0f, 1.0f);
    placeHandle();
}

int Scrollbar::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

// UI space grows rightward and downward, so these two put value 0 at the far end.
bool Scrollbar::reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::BottomToTop;
}

// The result holds only for this screen size and layout, so callers ask for it on each event.
Scrollbar::Track Scrollbar::track(glm::vec2 screenSize) const {
    const Node* handleParent = handle ? handle->node().parent() : nullptr;
    const SceneObject& area = handleParent ? handleParent->object() : object();
    const Rect rect = UILayout::screenRectOf(area, screenSize);
    const int a = axis();
    Track t;
    t.start = rect.min[a];
    t.handleLength = handleSize_ * rect.size()[a];
    t.travel = rect.size()[a] - t.handleLength;
    return t;
}

// With start 100, handleLength 40 and travel 160, value 0.25 gives 100 + 20 + 40 = 160; reversed,
// it gives 240.
float Scrollbar::handleCentre(const Track& t) const {
    const float along = reversed() ? 1.0f - value_ : value_;
    return t.start + t.handleLength * 0.5f + along * t.travel;
}

// The inverse of handleCentre. A handle as long as its track has no travel, so the value stays as
// it is instead of dividing by zero.
float Scrollbar::valueAt(const Track& t, float centre) const {
    if (!(t.travel > 0.0f))
        return value_;
    const float along =
        std::clamp((centre - t.start - t.handleLength * 0.5f) / t.travel, 0.0f, 1.0f);
    return reversed() ? 1.0f - along : along;
}

void Scrollbar::placeHandle() {
    UIRect* rect = handle.get();
    if (!rect)
        return;
    const float along = reversed() ? 1.0f - value_ : value_;
    // Value 0.25 with size 0.2 spans anchors 0.2 to 0.4, and value 1 ends exactly at 1. The
    // anchors of the other axis are left alone.
    const float low = along * (1.0f - handleSize_);
    const int a = axis();
    rect->anchorMin[a] = low;
    rect->anchorMax[a] = low + handleSize_;
}

void Scrollbar::onCreate() {
    // Written as a negated range test so that NaN fails it too. The correction is made without
    // running onValueChanged.
    if (!(value_ >= 0.0f && value_ <= 1.0f)) {
        logError("Scrollbar on \"", object().path(), "\": value ", value_,
                 " must be within 0..1; using 0");
        value_ = 0.0f;
    }
    if (!(handleSize_ >= 0.0f && handleSize_ <= 1.0f)) {
        logError("Scrollbar on \"", object().path(), "\": handleSize ", handleSize_,
                 " must be within 0..1; using 0.2");
        handleSize_ = 0.2f;
    }
    placeHandle();
}

void Scrollbar::onPress(const PointerEvent& event) {
    // Runs before the press can change the value, so listeners hear of the press first.
    onPointerDown.run();
    const Track t = track(event.screenSize);
    const float pointer = event.position[axis()];
    const float centre = handleCentre(t);
    if (std::abs(pointer - centre) <= t.handleLength * 0.5f) {
        // Remembering where the handle was caught keeps it from jumping: caught 10 px past its
        // centre, it stays 10 px behind the pointer during the drag.
        grabOffset_ = pointer - centre;
    } else {
        grabOffset_ = 0.0f;
        setValue(valueAt(t, pointer));
    }
}

void Scrollbar::onDrag(const PointerEvent& event) {
    // Only real movement drags, so a value set by code while the lever is held stays put.
    if (event.delta == glm::vec2(0.0f))
        return;
    setValue(valueAt(track(event.screenSize), event.position[axis()] - grabOffset_));
}

void Scrollbar::onRelease(const PointerEvent&) {
    onPointerUp.run();
}

}  // namespace gw
