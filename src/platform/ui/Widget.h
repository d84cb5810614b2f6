// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Component.h"
#include "platform/ui/PointerEvent.h"

namespace gw {

// Base of the UI elements that answer pointers. The event system hands a widget the pointer
// that pressed it, then that pointer's moves every frame and its release; no other pointer can
// take the widget meanwhile. A widget that is not interactable ignores presses.
class Widget : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<Widget>& t);

    bool interactable = true;
    void setInteractable(bool value) { interactable = value; }

    // The pointer holding the widget, if any.
    std::optional<std::int64_t> heldBy() const { return pointer_; }
    // The mouse cursor is over the widget (and is not holding another one).
    bool hovered() const { return hovered_; }
    // Called by the event system as the cursor comes and goes.
    void setHovered(bool value) { hovered_ = value; }
    // Keys and the gamepad point at the widget: Confirm clicks it.
    bool focused() const { return focused_; }
    void setFocused(bool value) { focused_ = value; }

    // The enabled widget of a hit UI object, or of its nearest ancestor that has one: the
    // widget a press on that object reaches.
    static Widget* reachedThrough(const SceneObject* hit);

    // Called by the event system. `press` returns false when the widget is held by another
    // pointer or not interactable; the others ignore pointers that do not hold the widget.
    bool press(const PointerEvent& event);
    void move(const PointerEvent& event);
    // `event.over` tells whether the pointer was lifted over the widget; a finger taken away by
    // the system is released without being over.
    void release(const PointerEvent& event);

protected:
    Widget() = default;

    virtual void onPress(const PointerEvent&) {}
    // Every frame while held, also when the pointer stands still (delta 0).
    virtual void onDrag(const PointerEvent&) {}
    virtual void onRelease(const PointerEvent&) {}
    // The widget was disabled while held: its pointer is gone without a release.
    virtual void onPointerLost() {}

    void onDisable() override;

private:
    std::optional<std::int64_t> pointer_;
    bool hovered_ = false;
    bool focused_ = false;
};

}  // namespace gw
