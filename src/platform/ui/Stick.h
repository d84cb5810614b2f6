// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/ui/AxisWriter.h"
#include "platform/ui/Widget.h"

namespace gw {

class UIRect;

// An on-screen joystick. While held it writes the pointer's offset from the centre of its rect
// to two named axes, -1..1 (right and up positive), full at the rect's edge along each axis and
// never longer than 1 together; released, it springs back and the axes read 0. Not held, its
// knob shows where the axes stand, whoever drives them (keys, a gamepad, autoplay).
class Stick : public Widget {
public:
    using Base = Widget;
    static void describe(TypeBuilder<Stick>& t);

    std::string horizontalAxis = "Horizontal";  // empty: not written
    std::string verticalAxis = "Vertical";      // empty: not written
    Ref<UIRect> knob;  // moved from its resting place by the deflection; may be empty

    // The deflection shown, each component -1..1, up positive.
    glm::vec2 deflection() const { return deflection_; }

protected:
    void onPress(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onRelease(const PointerEvent& event) override;
    void onPointerLost() override;
    void onFrame() override;

private:
    void follow(const PointerEvent& event);
    void springBack();
    // Places the knob at the deflection; d in rect half-sizes, down positive.
    void showKnob(glm::vec2 d, glm::vec2 radius);

    AxisWriter axes_;
    glm::vec2 deflection_{0.0f};
    glm::vec2 knobOffset_{0.0f};  // from its resting place, layout units; the layout owns the rest
};

}  // namespace gw
