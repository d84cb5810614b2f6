// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/FocusNavigator.h"

namespace gw {

class Button;
class PointerState;
class UIFrame;
class Widget;

// Takes the world's pointer input (the InputSystem service's pointer state) every frame and sends
// it to the widgets of all enabled canvases. Each finger is a pointer of its own, the mouse another
// when no finger is down. A press goes to the widget of the front-most raycast-target image under
// the pointer (the image's object or its nearest ancestor with an enabled widget); that widget
// then gets the pointer's moves every frame and its release, wherever the pointer goes.
//
// It also runs the keys' and gamepad's focus over the shown focus groups (FocusNavigator), after
// the pointers, so the focus follows the cursor over the buttons of this very frame.
//
// One per scene: while one is enabled, others wait (with a warning) until it goes away. The app
// feeds the input service before the world's frame; widgets write their axes during this
// component's frame step, so a scene lists its event system first for same-frame axes.
class EventSystem : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<EventSystem>&) {}

    static constexpr std::int64_t mousePointerId = -1;

    // The widget that would take a press at a window point now, or nullptr.
    Widget* widgetAt(glm::vec2 point) const;
    // The widget a pointer holds, or nullptr.
    Widget* widgetHeldBy(std::int64_t pointerId) const;
    // The button that Confirm clicks now, or nullptr.
    Button* focusedButton() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

private:
    enum class Step { Down, Move, Up, Cancel };
    struct Sample {
        std::int64_t pointerId;
        Step step;
        glm::vec2 position;
        glm::vec2 delta;
        Ref<Widget> under;  // the widget a press there would reach
    };

    void sendPointers(const PointerState& input);
    void readTouches(const PointerState& input, std::vector<Sample>& samples);
    void readMouse(const PointerState& input, std::vector<Sample>& samples);
    void dispatch(const Sample& sample, glm::vec2 screenSize);
    void cancelAll(glm::vec2 screenSize);
    void updateHover(const PointerState& input);
    void setHovered(Widget* widget);

    // Every pointer down that this system saw go down, with the widget it holds (or none).
    std::map<std::int64_t, Ref<Widget>> pointers_;
    bool mouseDown_ = false;
    Ref<Widget> hovered_;
    FocusNavigator focus_;
};

}  // namespace gw
