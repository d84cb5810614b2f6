// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <SDL.h>

// SDL events built by hand, as the platform layer would receive them; no window needed.
namespace gw::test {

// Builders that fill in SDL events field by field, so input code can be driven without a window or
// a device. Each one sets the event type together with the union member that belongs to it; a
// reader must look at that member alone. Down and up variants keep type and state in agreement, as
// SDL does. The builders just return the event: nothing is pushed to SDL's queue, and the caller
// hands it to a handler.
inline SDL_Event keyEvent(bool down, SDL_Scancode key, bool repeat = false) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.scancode = key;
    return event;
}

// value is the raw SDL reading, from -32768 to 32767, and not a fraction.
inline SDL_Event padAxisEvent(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.which = pad;
    event.caxis.axis = static_cast<Uint8>(axis);
    event.caxis.value = value;
    return event;
}

inline SDL_Event padButtonEvent(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.which = pad;
    event.cbutton.button = static_cast<Uint8>(button);
    event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return event;
}

// Here pad is the instance id of an opened pad. An added event would carry a device index in the
// same field.
inline SDL_Event padRemovedEvent(SDL_JoystickID pad) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERDEVICEREMOVED;
    event.cdevice.which = pad;
    return event;
}

// The meaning of data1 and data2 depends on what: for a size change they are the new width and
// height, while a focus event does not use them.
inline SDL_Event windowEvent(SDL_WindowEventID what, int data1 = 0, int data2 = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(what);
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

// Pass SDL_TOUCH_MOUSEID as mouse to imitate a click that SDL made from a touch.
inline SDL_Event mouseButtonEvent(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                                  Uint32 mouse = 0) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.which = mouse;
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// Sets the absolute position alone; xrel and yrel are not filled in, so a handler under test must
// not depend on them.
inline SDL_Event mouseMotionEvent(int x, int y, Uint32 mouse = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = mouse;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

inline SDL_Event mouseWheelEvent(int notches, bool flipped = false) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = notches;
    // The flipped flag leaves wheel.y as given. Turning the sign is up to the code that reads the
    // event.
    event.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return event;
}

// x and y in 0..1 of the window, as SDL reports fingers.
inline SDL_Event fingerEvent(Uint32 type, SDL_FingerID finger, float x, float y,
                             SDL_TouchID device = 1) {
    SDL_Event event{};
    event.type = type;
    // The default of 1 stands for an ordinary touch device. SDL_MOUSE_TOUCHID here marks a finger
    // that SDL made from the mouse.
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

}  // namespace gw::test
