// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/input/BindingsFeeder.h"

#include <algorithm>
#include <cmath>

namespace gw {

namespace {

float normalisedStick(Sint16 value) {
    return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
}

bool anyOf(const std::vector<SDL_GameControllerButton>& buttons,
           const std::array<bool, SDL_CONTROLLER_BUTTON_MAX>& held) {
    return std::any_of(buttons.begin(), buttons.end(), [&](SDL_GameControllerButton b) {
        return b > SDL_CONTROLLER_BUTTON_INVALID && b < SDL_CONTROLLER_BUTTON_MAX && held[b];
    });
}

}  // namespace

BindingsFeeder::BindingsFeeder(InputAxes& axes, InputBindings bindings)
    : axes_(axes),
      bindings_(std::move(bindings)),
      keyboard_(axes.addFeeder()),
      gamepads_(axes.addFeeder()) {}

void BindingsFeeder::setBindings(InputBindings bindings) {
    axes_.releaseFeeder(keyboard_);
    axes_.releaseFeeder(gamepads_);
    bindings_ = std::move(bindings);
    updateButtons();
}

void BindingsFeeder::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat == 0) {
                onKey(event.key.keysym.scancode, event.type == SDL_KEYDOWN);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            onGamepadAxis(event.caxis.which, event.caxis.axis, event.caxis.value);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            onGamepadButton(event.cbutton.which, event.cbutton.button,
                            event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            pads_.erase(event.cdevice.which);
            updateButtons();
            break;
        case SDL_WINDOWEVENT:
            // Key-ups and stick motion are not delivered to an unfocused window.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                releaseEverything();
            }
            break;
        default:
            break;
    }
}

void BindingsFeeder::onKey(SDL_Scancode key, bool down) {
    if (key <= SDL_SCANCODE_UNKNOWN || key >= SDL_NUM_SCANCODES) {
        return;
    }
    heldKeys_[key] = down;
    updateButtons();
}

void BindingsFeeder::onGamepadAxis(SDL_JoystickID pad, int axis, Sint16 value) {
    if (axis < 0 || axis >= SDL_CONTROLLER_AXIS_MAX) {
        return;
    }
    pads_[pad].axes[axis] = normalisedStick(value);
}

void BindingsFeeder::onGamepadButton(SDL_JoystickID pad, int button, bool down) {
    if (button < 0 || button >= SDL_CONTROLLER_BUTTON_MAX) {
        return;
    }
    pads_[pad].buttons[button] = down;
    updateButtons();
}

void BindingsFeeder::releaseEverything() {
    heldKeys_.fill(false);
    pads_.clear();
    updateButtons();
}

bool BindingsFeeder::keyHeld(SDL_Scancode key) const {
    return key > SDL_SCANCODE_UNKNOWN && key < SDL_NUM_SCANCODES && heldKeys_[key];
}

void BindingsFeeder::updateButtons() {
    for (const InputBindings::Button& button : bindings_.buttons) {
        const bool byKey = std::any_of(button.keys.begin(), button.keys.end(),
                                       [this](SDL_Scancode key) { return keyHeld(key); });
        const bool byPad = std::any_of(pads_.begin(), pads_.end(), [&](const auto& pad) {
            return anyOf(button.gamepadButtons, pad.second.buttons);
        });
        axes_.setButton(keyboard_, button.name, byKey);
        axes_.setButton(gamepads_, button.name, byPad);
    }
}

float BindingsFeeder::afterDeadZone(float raw) const {
    const float magnitude = std::fabs(raw);
    if (magnitude <= bindings_.deadZone) {
        return 0.0f;
    }
    return std::copysign((magnitude - bindings_.deadZone) / (1.0f - bindings_.deadZone), raw);
}

float BindingsFeeder::keyboardValue(const InputBindings::Axis& axis) const {
    auto held = [this](SDL_Scancode key) { return keyHeld(key); };
    // Opposite keys held together cancel, as on a rocker switch.
    const bool positive = std::any_of(axis.positiveKeys.begin(), axis.positiveKeys.end(), held);
    const bool negative = std::any_of(axis.negativeKeys.begin(), axis.negativeKeys.end(), held);
    return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

float BindingsFeeder::gamepadValue(const InputBindings::Axis& axis, const Gamepad& pad) const {
    // Sources on one pad add up so that throttle and brake triggers pressed together cancel.
    float value = 0.0f;
    for (const InputBindings::GamepadAxis& stick : axis.gamepadAxes) {
        if (stick.axis > SDL_CONTROLLER_AXIS_INVALID && stick.axis < SDL_CONTROLLER_AXIS_MAX) {
            value += afterDeadZone(pad.axes[stick.axis]) * stick.scale;
        }
    }
    if (anyOf(axis.positiveGamepadButtons, pad.buttons)) {
        value += 1.0f;
    }
    if (anyOf(axis.negativeGamepadButtons, pad.buttons)) {
        value -= 1.0f;
    }
    return std::clamp(value, -1.0f, 1.0f);
}

void BindingsFeeder::update() {
    for (const InputBindings::Axis& axis : bindings_.axes) {
        axes_.setAxis(keyboard_, axis.name, keyboardValue(axis));
        // Two pads on one axis: the one pushed harder wins, as between feeders.
        float strongest = 0.0f;
        for (const auto& [id, pad] : pads_) {
            const float value = gamepadValue(axis, pad);
            if (std::fabs(value) > std::fabs(strongest)) {
                strongest = value;
            }
        }
        axes_.setAxis(gamepads_, axis.name, strongest);
    }
}

}  // namespace gw
