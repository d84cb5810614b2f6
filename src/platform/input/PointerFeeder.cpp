// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/input/PointerFeeder.h"

#include <vector>

namespace gw {

namespace {

// SDL mirrors touches as mouse events and, when asked, the mouse as touches; taking both would
// count every finger twice.
bool isMirroredTouch(Uint32 mouseId) {
    return mouseId == SDL_TOUCH_MOUSEID;
}
bool isMirroredMouse(SDL_TouchID touchId) {
    return touchId == SDL_MOUSE_TOUCHID;
}

}  // namespace

PointerFeeder::PointerFeeder(PointerState& state, glm::vec2 windowSize)
    : state_(state), windowSize_(windowSize) {}

glm::vec2 PointerFeeder::fingerPosition(float x, float y) const {
    // SDL's 0..1 range is scaled per axis: (0.5, 0.25) in a 1280 by 720 window becomes (640, 180).
    return glm::vec2(x, y) * windowSize_;
}

void PointerFeeder::cancelTouches() {
    // An unfocused window gets no finger-up events; fingers left down would hold the pointer.
    std::vector<std::int64_t> down;
    for (const Touch& touch : state_.touches()) {
        // Lifted fingers stay listed until the next beginFrame(). Canceling them would change
        // nothing, yet would still add an entry to the journal.
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) {
            down.push_back(touch.id);
        }
    }
    // The ids are gathered first because touchCancel() modifies the entries of the very list the
    // loop above reads.
    for (std::int64_t id : down) {
        state_.touchCancel(id);
    }
}

void PointerFeeder::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // The position is taken as absolute; PointerState works out the movement itself, so
            // SDL's relative fields are not needed.
            if (!isMirroredTouch(event.motion.which)) {
                state_.mouseMove(glm::vec2(event.motion.x, event.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Only the left button drives the pointer; presses of the others are dropped here.
            if (!isMirroredTouch(event.button.which) && event.button.button == SDL_BUTTON_LEFT) {
                state_.mouseButton(event.type == SDL_MOUSEBUTTONDOWN,
                                   glm::vec2(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEWHEEL:
            if (!isMirroredTouch(event.wheel.which)) {
                const float notches = static_cast<float>(event.wheel.y);
                // With a flipped ("natural") wheel SDL reports the opposite sign, so it is turned
                // back: a flipped -1 is fed as +1.
                state_.mouseWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches
                                                                                  : notches);
            }
            break;
        case SDL_FINGERDOWN:
            if (!isMirroredMouse(event.tfinger.touchId)) {
                // The finger id, not the touch device id, tells touches apart in PointerState; the
                // device id only serves to spot mirrored events.
                state_.touchDown(event.tfinger.fingerId,
                                 fingerPosition(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
            if (!isMirroredMouse(event.tfinger.touchId)) {
                state_.touchMove(event.tfinger.fingerId,
                                 fingerPosition(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_FINGERUP:
            if (!isMirroredMouse(event.tfinger.touchId)) {
                state_.touchUp(event.tfinger.fingerId,
                               fingerPosition(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_WINDOWEVENT:
            // SDL sends this for a resize by the user and by the program alike, with width in
            // data1 and height in data2. Fingers are scaled by the new size from the next finger
            // event on; positions already stored are not rescaled.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                windowSize_ = glm::vec2(event.window.data1, event.window.data2);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                cancelTouches();
            }
            break;
        default:
            break;
    }
}

}  // namespace gw
