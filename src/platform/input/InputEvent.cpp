// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/input/InputEvent.h"

#include "platform/input/InputAxes.h"
#include "platform/input/PointerState.h"

namespace gw {

// Plays back one recorded change by turning its kind into the matching call on the axes or the
// pointer. The kind alone decides which fields are read, so the others may keep their defaults.
// Axis and button changes go to the axes under a feeder id rebuilt from the stored number; mouse
// and touch changes go to the pointer, which has no notion of a feeder. A kind outside the enum
// matches no case and changes nothing.
void applyInputEvent(const InputEvent& e, InputAxes& axes, PointerState& pointer) {
    const InputFeederId feeder{e.feeder};
    switch (e.kind) {
        case InputEvent::Kind::Axis:
            axes.setAxis(feeder, e.name, e.value);
            break;
        case InputEvent::Kind::AxisRelease:
            axes.releaseAxis(feeder, e.name);
            break;
        case InputEvent::Kind::Button:
            axes.setButton(feeder, e.name, e.down);
            break;
        case InputEvent::Kind::FeederRelease:
            axes.releaseFeeder(feeder);
            break;
        case InputEvent::Kind::MouseMove:
            pointer.mouseMove(e.position);
            break;
        case InputEvent::Kind::MouseButton:
            pointer.mouseButton(e.down, e.position);
            break;
        case InputEvent::Kind::MouseWheel:
            pointer.mouseWheel(e.value);
            break;
        case InputEvent::Kind::TouchDown:
            pointer.touchDown(e.touch, e.position);
            break;
        case InputEvent::Kind::TouchMove:
            pointer.touchMove(e.touch, e.position);
            break;
        case InputEvent::Kind::TouchUp:
            pointer.touchUp(e.touch, e.position);
            break;
        case InputEvent::Kind::TouchCancel:
            pointer.touchCancel(e.touch);
            break;
    }
}

}  // namespace gw
