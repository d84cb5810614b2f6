// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <limits>
#include <string>
#include <vector>

#include <SDL.h>

namespace gw {

// Which keys and gamepad controls drive which virtual axes and named buttons. Plain data: read
// from assets/input/bindings.json, with defaults() built in so a missing file still plays.
class InputBindings {
public:
    struct GamepadAxis {
        SDL_GameControllerAxis axis = SDL_CONTROLLER_AXIS_INVALID;
        // Multiplies the stick value after the dead zone; -1..1, negative flips the direction
        // (SDL's stick Y grows downwards).
        float scale = 1.0f;
        friend bool operator==(const GamepadAxis&, const GamepadAxis&) = default;
    };

    // A rate that reaches its value at once: keys of levers, which the machines read only at
    // exactly 0 or 1.
    static constexpr float instant = std::numeric_limits<float>::infinity();

    struct Axis {
        std::string name;
        std::vector<SDL_Scancode> positiveKeys;
        std::vector<SDL_Scancode> negativeKeys;
        std::vector<GamepadAxis> gamepadAxes;
        std::vector<SDL_GameControllerButton> positiveGamepadButtons;
        std::vector<SDL_GameControllerButton> negativeGamepadButtons;
        // How fast keys and pad buttons move the axis, in full travels per second: away from
        // centre while held (riseRate) and back to centre when let go (fallRate), so a tap
        // nudges the axis like a stick would. Sticks and triggers are not slowed.
        float riseRate = instant;
        float fallRate = instant;
        friend bool operator==(const Axis&, const Axis&) = default;
    };

    struct Button {
        std::string name;
        std::vector<SDL_Scancode> keys;
        std::vector<SDL_GameControllerButton> gamepadButtons;
        friend bool operator==(const Button&, const Button&) = default;
    };

    // Stick and trigger travel ignored around rest, 0..0.95 of full travel; the rest of the
    // travel is stretched back to 0..1 so the axis does not jump at the edge of the dead zone.
    float deadZone = 0.15f;
    std::vector<Axis> axes;
    std::vector<Button> buttons;

    // WASD and arrows drive, Q/E slew, I/K O/L U/J Y/H work the four levers; the left stick
    // drives, the right stick slews and works lever 1, the triggers are throttle and brake.
    static InputBindings defaults();

    friend bool operator==(const InputBindings&, const InputBindings&) = default;
};

}  // namespace gw
