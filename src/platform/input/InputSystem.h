// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string_view>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "platform/input/BindingsFeeder.h"
#include "platform/input/InputAxes.h"
#include "platform/input/PointerFeeder.h"
#include "platform/input/PointerState.h"

namespace gw {

class World;

// The world's input service: virtual axes and buttons, the pointer, and the feeders that fill
// them from SDL events. The app ticks it each frame before the world's frame:
//     input.beginFrame(); for each SDL event: input.handleEvent(event);
//     input.update(realFrameSeconds);
class InputSystem {
public:
    // windowSize in window pixels, as SDL_GetWindowSize reports.
    InputSystem(InputBindings bindings, glm::vec2 windowSize);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // Reads input/bindings.json from the world's assets folder (a damaged file is logged as a
    // warning and the built-in bindings are used), then installs the service in the world.
    static InputSystem& install(World& world, glm::vec2 windowSize);

    // Reads an axis of the world's input service; 0 when the world has none (tests of other
    // modules, tools).
    static float axis(const World& world, std::string_view name);

    void beginFrame();
    // Also opens gamepads as they are plugged in (SDL_INIT_GAMECONTROLLER must be up for that)
    // and closes them when they go.
    void handleEvent(const SDL_Event& event);
    // seconds: real time since the last update (keys ramp in real time, paused or not).
    void update(float seconds);

    // While set, the changes fed to the axes and the pointer go to `journal` as well; a
    // recording listens through the input phase of a frame, never through the world's frame,
    // whose own feeders (on-screen sticks) the world's playback feeds again by itself.
    void setJournal(InputJournal* journal);

    InputAxes& axes() { return axes_; }
    const InputAxes& axes() const { return axes_; }
    PointerState& pointer() { return pointer_; }
    BindingsFeeder& bindings() { return bindingsFeeder_; }

private:
    void openGamepad(int deviceIndex);
    void closeGamepad(SDL_JoystickID instance);

    InputAxes axes_;
    PointerState pointer_;
    BindingsFeeder bindingsFeeder_;
    PointerFeeder pointerFeeder_;
    std::map<SDL_JoystickID, SDL_GameController*> gamepads_;
};

}  // namespace gw
