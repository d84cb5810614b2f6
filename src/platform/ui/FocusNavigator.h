// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/FocusSearch.h"
#include "platform/ui/Rect.h"

namespace gw {

class Button;
class FocusGroup;
class InputAxes;
class Widget;
class World;

// The keys' and gamepad's focus over the buttons of the shown focus groups, run by the event
// system each frame. A group just shown starts on its first focus (or the button it was left on,
// if it remembers); the buttons "MenuUp", "MenuDown", "MenuLeft" and "MenuRight" and the axes
// "MenuHorizontal" and "MenuVertical" (the left stick) move it to the nearest button that way,
// repeating while held; "Confirm" clicks it. The mouse cursor takes the focus along to the button
// it comes over, so one button at a time wears the hover look.
class FocusNavigator {
public:
    // seconds: real time since the last update, for the repeat of a held direction.
    void update(World& world, InputAxes& axes, float seconds, Widget* hovered);
    Button* focused() const { return focused_.get(); }
    void clear();

private:
    struct Target {
        Button* button;
        Rect rect;
        FocusGroup* group;
    };

    static std::vector<Target> targetsOf(const World& world);
    static const Target* startOf(FocusGroup& group, const std::vector<Target>& targets);
    void focus(const Target& target);
    std::vector<FocusDirection> steps(const InputAxes& axes, float seconds);

    Ref<Button> focused_;
    Ref<Widget> hovered_;
    std::optional<FocusDirection> stick_;
    std::optional<FocusDirection> held_;
    float repeatIn_ = 0.0f;  // s until a held direction steps again
};

}  // namespace gw
