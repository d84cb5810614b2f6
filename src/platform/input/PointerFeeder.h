// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <SDL.h>
#include <glm/vec2.hpp>

#include "platform/input/PointerState.h"

namespace gw {

// Feeds PointerState from SDL mouse and finger events. Fingers arrive in 0..1 of the window;
// they are scaled to window pixels so that touches and the mouse share one space.
class PointerFeeder {
public:
    // state must outlive the feeder. windowSize in pixels, as SDL_GetWindowSize reports.
    PointerFeeder(PointerState& state, glm::vec2 windowSize);

    void handleEvent(const SDL_Event& event);

private:
    glm::vec2 fingerPosition(float x, float y) const;
    void cancelTouches();

    PointerState& state_;
    glm::vec2 windowSize_;
};

}  // namespace gw
