// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/input/BindingsFeeder.h"

#include <algorithm>
#include <cmath>

namespace gw {

namespace {

// Turns SDL keyboard and game controller events into named button and axis values, written to an
// InputAxes through two feeders, one for the keyboard and one shared by the pads. handleEvent()
// records what is held and passes buttons on at once, while axes wait for update(), which ramps
// them by the elapsed seconds. The ramp lists run parallel to bindings_.axes, so setBindings()
// clears them and update() sizes them again before use.
float normalisedStick(Sint16 value) {
    // The lowest Sint16, -32768, would come out slightly below -1 without the clamp.
    return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
}

bool anyOf(const std::vector<SDL_GameControllerButton>& buttons,
           const std::array<bool, SDL_CONTROLLER_BUTTON_MAX>& held) {
    return std::any_of(buttons.begin(), buttons.end(), [&](SDL_GameControllerButton b) {
        // The range is checked before indexing, so a binding to an invalid button counts as not
        // held.
        return b > SDL_CONTROLLER_BUTTON_INVALID && b < SDL_CONTROLLER_BUTTON_MAX && held[b];
    });
}

float moveTowards(float from, float to, float rate, float seconds) {
    // An infinite rate jumps straight to the target; multiplied by a frame of zero seconds it
    // would give NaN.
    if (std::isinf(rate)) {
        return to;
    }
    const float step = rate * seconds;
    // Lands exactly on the target once it is within one step, so the value never overshoots. From
    // 0.2 towards 1 at rate 3 for 0.1 s gives 0.5.
    return std::fabs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

// Moves an axis value towards where its keys push it: back to centre at the fall rate (first,
// when the push has turned to the other side), away from it at the rise rate.
float rampTowards(float current, float target, const InputBindings::Axis& axis, float seconds) {
    // A smaller push on the same side, or one to the other side, counts as returning. From 0.8
    // towards -1 with a fall rate of 4, a 0.1 s frame gives 0.4, not yet a negative value.
    const bool returning = std::fabs(target) < std::fabs(current) || target * current < 0.0f;
    if (returning) {
        const bool crossing = target * current < 0.0f;
        const float back = moveTowards(current, crossing ? 0.0f : target, axis.fallRate, seconds);
        // The rise to the other side starts in the next frame, unless the fall took no time.
        if (!crossing || !std::isinf(axis.fallRate)) {
            return back;
        }
        // Reached only when an infinite fall rate has brought the value to 0 on its way across;
        // the rise then uses this same frame.
        current = back;
    }
    return moveTowards(current, target, axis.riseRate, seconds);
}

}  // namespace

BindingsFeeder::BindingsFeeder(InputAxes& axes, InputBindings bindings)
    : axes_(axes),
      bindings_(std::move(bindings)),
      keyboard_(axes.addFeeder()),
      gamepads_(axes.addFeeder()) {}

// Both feeders are released before the swap because updateButtons() writes only names in the
// current bindings, so a button known only to the old ones would not be written again.
void BindingsFeeder::setBindings(InputBindings bindings) {
    axes_.releaseFeeder(keyboard_);
    axes_.releaseFeeder(gamepads_);
    bindings_ = std::move(bindings);
    // Ramps are stored by axis index; kept, they would carry over to whichever new axis has the
    // same index.
    rampedKeys_.clear();
    for (auto& [id, pad] : pads_) {
        pad.rampedButtons.clear();
    }
    // Held keys and pad buttons survive the swap, so one still down acts under the new bindings at
    // once.
    updateButtons();
}

void BindingsFeeder::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat only repeats a key-down already recorded.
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
            // Erasing the pad drops its held buttons and ramps together. Its buttons are let go by
            // the call below, its axes at the next update().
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

// Buttons are refreshed on each event rather than once a frame, so a press and release between two
// updates both reach the InputAxes.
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
    // The first event from a pad creates its entry. Only the position is stored; the dead zone and
    // scale are applied in update(), and buttons do not depend on it.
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
    // Nothing is held any more: no ramp back to centre from a key the player let go elsewhere.
    std::fill(rampedKeys_.begin(), rampedKeys_.end(), 0.0f);
    // Pads drop out with their sticks, buttons and ramps, and get a fresh entry with their next
    // event.
    pads_.clear();
    updateButtons();
}

bool BindingsFeeder::keyHeld(SDL_Scancode key) const {
    return key > SDL_SCANCODE_UNKNOWN && key < SDL_NUM_SCANCODES && heldKeys_[key];
}

// Works each button out again from everything held instead of following single events, so a button
// bound to two keys stays down until both are released.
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
    // A dead zone of 1 ends here too, since stick values do not exceed 1, so the division below
    // has no zero divisor.
    if (magnitude <= bindings_.deadZone) {
        return 0.0f;
    }
    // Stretches the range left beyond the dead zone back to 0 to 1, so there is no jump at its
    // edge: with a dead zone of 0.2, 0.6 becomes 0.5 and 1 stays 1.
    return std::copysign((magnitude - bindings_.deadZone) / (1.0f - bindings_.deadZone), raw);
}

float BindingsFeeder::keyboardValue(const InputBindings::Axis& axis) const {
    auto held = [this](SDL_Scancode key) { return keyHeld(key); };
    // Opposite keys held together cancel, as on a rocker switch.
    const bool positive = std::any_of(axis.positiveKeys.begin(), axis.positiveKeys.end(), held);
    const bool negative = std::any_of(axis.negativeKeys.begin(), axis.negativeKeys.end(), held);
    // Several keys for the same direction count once, so the result is -1, 0 or 1.
    return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

float BindingsFeeder::padButtonsValue(const InputBindings::Axis& axis, const Gamepad& pad) const {
    return (anyOf(axis.positiveGamepadButtons, pad.buttons) ? 1.0f : 0.0f) -
           (anyOf(axis.negativeGamepadButtons, pad.buttons) ? 1.0f : 0.0f);
}

// The sum may leave -1 to 1 when several sticks feed one axis; update() clamps it after adding the
// buttons.
float BindingsFeeder::padSticksValue(const InputBindings::Axis& axis, const Gamepad& pad) const {
    float value = 0.0f;
    for (const InputBindings::GamepadAxis& stick : axis.gamepadAxes) {
        if (stick.axis > SDL_CONTROLLER_AXIS_INVALID && stick.axis < SDL_CONTROLLER_AXIS_MAX) {
            value += afterDeadZone(pad.axes[stick.axis]) * stick.scale;
        }
    }
    return value;
}

void BindingsFeeder::update(float seconds) {
    const std::size_t count = bindings_.axes.size();
    // Keeps ramps in progress and starts missing ones at 0, as after setBindings(). Pads that
    // appeared since the last call need the same below before they are indexed.
    rampedKeys_.resize(count, 0.0f);
    for (auto& [id, pad] : pads_) {
        pad.rampedButtons.resize(count, 0.0f);
    }
    for (std::size_t i = 0; i < count; ++i) {
        const InputBindings::Axis& axis = bindings_.axes[i];
        rampedKeys_[i] = rampTowards(rampedKeys_[i], keyboardValue(axis), axis, seconds);
        axes_.setAxis(keyboard_, axis.name, rampedKeys_[i]);
        // Two pads on one axis: the one pushed harder wins, as between feeders.
        float strongest = 0.0f;
        for (auto& [id, pad] : pads_) {
            float& buttons = pad.rampedButtons[i];
            // Each pad ramps its buttons by itself, so letting go on one does not disturb another.
            // Sticks skip the ramp, being gradual already.
            buttons = rampTowards(buttons, padButtonsValue(axis, pad), axis, seconds);
            // Sources on one pad add up so that throttle and brake triggers pressed together
            // cancel.
            const float value = std::clamp(padSticksValue(axis, pad) + buttons, -1.0f, 1.0f);
            // The comparison is strict, so at equal strength the pad met first keeps the axis: 0.8
            // followed by -0.8 stays 0.8.
            if (std::fabs(value) > std::fabs(strongest)) {
                strongest = value;
            }
        }
        // Written even when no pad is left, which returns the axis to 0 after a pad is removed or
        // focus is lost.
        axes_.setAxis(gamepads_, axis.name, strongest);
    }
}

}  // namespace gw
