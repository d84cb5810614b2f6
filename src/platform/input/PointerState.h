// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/InputEvent.h"

namespace gw {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    std::int64_t id = 0;
    glm::vec2 position{0.0f};  // window pixels, origin top left, Y down
    glm::vec2 delta{0.0f};     // pixels moved since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// Mouse and touch state of the current frame. The primary pointer is the oldest touch while any
// finger is down, else the mouse with its left button. Fed by PointerFeeder from SDL events, or
// directly by tests.
class PointerState {
public:
    // Ends the previous frame: clears edges and deltas, drops ended touches and marks the others
    // stationary until they move again. Called once per frame before feeding.
    void beginFrame();

    glm::vec2 position() const;  // window pixels
    glm::vec2 delta() const;     // pixels the primary pointer moved this frame
    bool held() const;           // a finger is down or the left mouse button is
    // Edges of held() within this frame; a tap inside one frame reports both.
    bool pressed() const { return pressed_; }
    bool released() const { return released_; }

    // Oldest first; fingers lifted this frame stay listed with phase Ended or Canceled.
    const std::vector<Touch>& touches() const { return touches_; }
    // Fingers down now (ended and canceled ones excluded).
    int touchCount() const;
    // Change of the distance between the first two fingers this frame, pixels; positive when
    // they spread. 0 unless exactly two fingers are down and both were down last frame.
    float pinchDelta() const;
    // The mouse has moved over the window and no finger has touched since: a cursor points at
    // something, so widgets under it may show they can be pressed.
    bool mouseHovers() const { return mouseSeen_ && !lastPointerWasTouch_; }
    // Mouse wheel notches this frame; positive away from the user.
    float wheelDelta() const { return wheel_; }

    void mouseMove(glm::vec2 position);
    void mouseButton(bool down, glm::vec2 position);
    void mouseWheel(float notches);
    void touchDown(std::int64_t id, glm::vec2 position);
    void touchMove(std::int64_t id, glm::vec2 position);
    void touchUp(std::int64_t id, glm::vec2 position);
    // The system took the finger away (a call, a gesture); it ends without a release action.
    void touchCancel(std::int64_t id);

    // While set, every feeding call above is appended to `journal` (null stops). A call made
    // from within another (the move of a click) is kept too: applied again it changes nothing.
    void setJournal(InputJournal* journal) { journal_ = journal; }

private:
    Touch* findActive(std::int64_t id);
    const Touch* primaryTouch() const;
    void noteHeldChange(bool wasHeld);
    void note(InputEvent::Kind kind, glm::vec2 position, std::int64_t touch = 0, bool down = false,
              float value = 0.0f);

    std::vector<Touch> touches_;
    glm::vec2 mousePosition_{0.0f};
    glm::vec2 mouseDelta_{0.0f};
    bool mouseDown_ = false;
    bool mouseSeen_ = false;
    bool pressed_ = false;
    bool released_ = false;
    float wheel_ = 0.0f;
    // Where the primary finger was last frame, so position() stays put after the last finger
    // lifts instead of jumping to a stale mouse position.
    glm::vec2 lastTouchPosition_{0.0f};
    bool lastPointerWasTouch_ = false;
    InputJournal* journal_ = nullptr;
};

}  // namespace gw
