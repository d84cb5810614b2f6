// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/ui/AxisWriter.h"
#include "platform/ui/Widget.h"

namespace gw {

// A drag area (the camera's touch pad). While held, every frame it writes how far the pointer
// moved that frame, in reference px times `sensitivity`, to two named axes (right and up
// positive, clamped to -1..1); a pointer standing still or lifted leaves them at 0.
class TouchArea : public Widget {
public:
    using Base = Widget;
    static void describe(TypeBuilder<TouchArea>& t);

    std::string horizontalAxis = "HorizontalTouch";  // empty: not written
    std::string verticalAxis = "VerticalTouch";      // empty: not written
    float sensitivity = 0.05f;  // axis units per reference px moved in one frame

protected:
    void onPress(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onRelease(const PointerEvent& event) override;
    void onPointerLost() override;

private:
    void write(glm::vec2 value);

    AxisWriter axes_;
};

}  // namespace gw
