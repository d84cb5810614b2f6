// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <map>
#include <vector>

#include <SDL.h>

#include "platform/input/InputAxes.h"
#include "platform/input/InputBindings.h"

namespace gw {

// Turns keyboard and gamepad events into axis and button values through the bindings. The
// keyboard and the gamepads are two feeders of the axes registry, so an on-screen stick and a key
// on the same axis combine by the registry's rule.
class BindingsFeeder {
public:
    // axes must outlive the feeder.
    BindingsFeeder(InputAxes& axes, InputBindings bindings);

    // Drops what the old bindings fed, so a key that is no longer bound does not stay pushed.
    void setBindings(InputBindings bindings);

    // Button edges go to the registry at once, so a tap shorter than a frame still counts.
    void handleEvent(const SDL_Event& event);
    // Writes the axis values from the keys and sticks held now; once per frame after the events.
    // seconds: real time since the last update, which moves keys along their axes' ramps.
    void update(float seconds);

private:
    struct Gamepad {
        std::array<float, SDL_CONTROLLER_AXIS_MAX> axes{};  // -1..1 (triggers 0..1), raw
        std::array<bool, SDL_CONTROLLER_BUTTON_MAX> buttons{};
        std::vector<float> rampedButtons;  // per bound axis, -1..1, where the ramp has got to
    };

    void onKey(SDL_Scancode key, bool down);
    void onGamepadAxis(SDL_JoystickID pad, int axis, Sint16 value);
    void onGamepadButton(SDL_JoystickID pad, int button, bool down);
    void releaseEverything();
    void updateButtons();
    float keyboardValue(const InputBindings::Axis& axis) const;
    float padButtonsValue(const InputBindings::Axis& axis, const Gamepad& pad) const;
    float padSticksValue(const InputBindings::Axis& axis, const Gamepad& pad) const;
    float afterDeadZone(float raw) const;
    bool keyHeld(SDL_Scancode key) const;

    InputAxes& axes_;
    InputBindings bindings_;
    InputFeederId keyboard_;
    InputFeederId gamepads_;
    std::array<bool, SDL_NUM_SCANCODES> heldKeys_{};
    std::vector<float> rampedKeys_;  // per bound axis, -1..1, where the ramp has got to
    std::map<SDL_JoystickID, Gamepad> pads_;
};

}  // namespace gw
