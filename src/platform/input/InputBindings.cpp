// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/input/InputBindings.h"

namespace gw {

namespace {

using Axis = InputBindings::Axis;
using GamepadAxis = InputBindings::GamepadAxis;

// A 0.2 s tap reaches 0.4 and is back at centre 0.1 s after the key is let go; held for half a
// second, the axis is full.
constexpr float kKeyRiseRate = 2.0f;  // travels/s
// At this rate a full axis is back at centre in 0.25 s, half the time it takes to fill.
constexpr float kKeyFallRate = 4.0f;  // travels/s

// Replaces the instant default rates of an axis. The drive and slew helpers below pass through
// here; lever() does not.
Axis ramped(Axis axis) {
    axis.riseRate = kKeyRiseRate;
    axis.fallRate = kKeyFallRate;
    return axis;
}

// Forward is positive. SDL reports a stick pushed fully forward as -1, and the scale of -1 turns
// that into 1. Triggers run from 0 to 1, so the right one pushes forward and the left one, scaled
// by -1, pushes backward. The braces fill Axis by position, which ties these helpers to the order
// of its fields; the two empty lists are the pad buttons.
Axis driveForward(std::string name) {
    return ramped(Axis{std::move(name),
                       {SDL_SCANCODE_W, SDL_SCANCODE_UP},
                       {SDL_SCANCODE_S, SDL_SCANCODE_DOWN},
                       {GamepadAxis{SDL_CONTROLLER_AXIS_LEFTY, -1.0f},
                        GamepadAxis{SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0f},
                        GamepadAxis{SDL_CONTROLLER_AXIS_TRIGGERLEFT, -1.0f}},
                       {},
                       {}});
}

// Right is positive, which is already the sign of SDL's stick X, so the scale stays 1.
Axis driveSideways(std::string name) {
    return ramped(Axis{std::move(name),
                       {SDL_SCANCODE_D, SDL_SCANCODE_RIGHT},
                       {SDL_SCANCODE_A, SDL_SCANCODE_LEFT},
                       {GamepadAxis{SDL_CONTROLLER_AXIS_LEFTX, 1.0f}},
                       {},
                       {}});
}

// E and the right stick pushed right are positive, Q is negative.
Axis slew(std::string name) {
    return ramped(Axis{std::move(name),
                       {SDL_SCANCODE_E},
                       {SDL_SCANCODE_Q},
                       {GamepadAxis{SDL_CONTROLLER_AXIS_RIGHTX, 1.0f}},
                       {},
                       {}});
}

// Leaves riseRate and fallRate at instant, so a lever key takes its axis from 0 straight to 1.
// Adding a ramp here would feed values in between, which the machines do not read for levers.
Axis lever(std::string name, SDL_Scancode up, SDL_Scancode down, std::vector<GamepadAxis> sticks,
           std::vector<SDL_GameControllerButton> padUp,
           std::vector<SDL_GameControllerButton> padDown) {
    return Axis{std::move(name),   {up}, {down}, std::move(sticks), std::move(padUp),
                std::move(padDown)};
}

}  // namespace

// Used whenever the bindings file is missing or rejected. Names are the link to the readers: an
// axis renamed here but not where it is read gives 0 there, with no error. Controls are shared on
// purpose between names, for example W feeds both "Vertical" and "ExcavatorMovingVertical", and
// the reader chooses by name.
InputBindings InputBindings::defaults() {
    InputBindings bindings;
    // Equal to the member's own default, which a bindings file without "deadZone" ends up with.
    bindings.deadZone = 0.15f;
    // The slew axes use the right stick's X, which leaves its Y for Lever1. The other levers have
    // no stick, just a pair of pad buttons. The menu axes have neither keys nor pad buttons, so
    // their rates have no effect.
    bindings.axes = {
        driveForward("Vertical"),
        driveSideways("Horizontal"),
        driveForward("ExcavatorMovingVertical"),
        driveSideways("ExcavatorMovingHorizontal"),
        slew("ExcavatorHorizontal"),
        slew("CraneHorizontal"),
        slew("CraneTowerHorizontal"),
        slew("ConcretePumpHorizontal"),
        slew("PileDriverMovingHorizontal"),
        lever("Lever1", SDL_SCANCODE_I, SDL_SCANCODE_K,
              {GamepadAxis{SDL_CONTROLLER_AXIS_RIGHTY, -1.0f}}, {}, {}),
        lever("Lever2", SDL_SCANCODE_O, SDL_SCANCODE_L, {}, {SDL_CONTROLLER_BUTTON_DPAD_UP},
              {SDL_CONTROLLER_BUTTON_DPAD_DOWN}),
        lever("Lever3", SDL_SCANCODE_U, SDL_SCANCODE_J, {}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
              {SDL_CONTROLLER_BUTTON_LEFTSHOULDER}),
        lever("Lever4", SDL_SCANCODE_Y, SDL_SCANCODE_H, {}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
              {SDL_CONTROLLER_BUTTON_DPAD_LEFT}),
        // The left stick moves the menus' focus; the arrows and the d-pad are buttons below.
        Axis{"MenuHorizontal", {}, {}, {GamepadAxis{SDL_CONTROLLER_AXIS_LEFTX, 1.0f}}, {}, {}},
        Axis{"MenuVertical", {}, {}, {GamepadAxis{SDL_CONTROLLER_AXIS_LEFTY, -1.0f}}, {}, {}},
    };
    // One control may serve several buttons: pad A is in "Handbrake", "Spray" and "Confirm", and
    // the Up key is in "MenuUp" as well as the drive axes. An empty last list, as for "Screenshot"
    // and the choices, means the button has no pad control.
    bindings.buttons = {
        Button{"Handbrake", {SDL_SCANCODE_SPACE}, {SDL_CONTROLLER_BUTTON_A}},
        Button{"Boost", {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT}, {SDL_CONTROLLER_BUTTON_B}},
        Button{"Mode", {SDL_SCANCODE_M}, {SDL_CONTROLLER_BUTTON_Y}},
        Button{"Camera", {SDL_SCANCODE_C}, {SDL_CONTROLLER_BUTTON_X}},
        Button{"Pause", {SDL_SCANCODE_ESCAPE}, {SDL_CONTROLLER_BUTTON_START}},
        Button{"View", {SDL_SCANCODE_V}, {SDL_CONTROLLER_BUTTON_BACK}},
        Button{"Door", {SDL_SCANCODE_B}, {SDL_CONTROLLER_BUTTON_RIGHTSTICK}},
        Button{"Drum", {SDL_SCANCODE_R}, {SDL_CONTROLLER_BUTTON_LEFTSTICK}},
        Button{"Hose", {SDL_SCANCODE_G}, {SDL_CONTROLLER_BUTTON_LEFTSTICK}},
        Button{"Spray", {SDL_SCANCODE_F}, {SDL_CONTROLLER_BUTTON_A}},
        // A confirms and B goes back, as on any console pad.
        Button{"Confirm",
               {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER},
               {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_GUIDE}},
        Button{"Screenshot", {SDL_SCANCODE_F12}, {}},
        // The menus' keys: the focus moves, back, and 1-9 for their buttons in order.
        Button{"MenuUp", {SDL_SCANCODE_UP}, {SDL_CONTROLLER_BUTTON_DPAD_UP}},
        Button{"MenuDown", {SDL_SCANCODE_DOWN}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN}},
        Button{"MenuLeft", {SDL_SCANCODE_LEFT}, {SDL_CONTROLLER_BUTTON_DPAD_LEFT}},
        Button{"MenuRight", {SDL_SCANCODE_RIGHT}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT}},
        Button{"Back", {SDL_SCANCODE_BACKSPACE}, {SDL_CONTROLLER_BUTTON_B}},
        Button{"Choice1", {SDL_SCANCODE_1, SDL_SCANCODE_KP_1}, {}},
        Button{"Choice2", {SDL_SCANCODE_2, SDL_SCANCODE_KP_2}, {}},
        Button{"Choice3", {SDL_SCANCODE_3, SDL_SCANCODE_KP_3}, {}},
        Button{"Choice4", {SDL_SCANCODE_4, SDL_SCANCODE_KP_4}, {}},
        Button{"Choice5", {SDL_SCANCODE_5, SDL_SCANCODE_KP_5}, {}},
        Button{"Choice6", {SDL_SCANCODE_6, SDL_SCANCODE_KP_6}, {}},
        Button{"Choice7", {SDL_SCANCODE_7, SDL_SCANCODE_KP_7}, {}},
        Button{"Choice8", {SDL_SCANCODE_8, SDL_SCANCODE_KP_8}, {}},
        Button{"Choice9", {SDL_SCANCODE_9, SDL_SCANCODE_KP_9}, {}},
    };
    return bindings;
}

}  // namespace gw
