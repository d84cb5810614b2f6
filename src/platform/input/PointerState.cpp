// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/input/PointerState.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace gw {

namespace {

// Keeps one frame of mouse and touch state and answers the pointer queries from it. beginFrame()
// clears what belongs to the last frame; the feeding calls then journal themselves, add up
// movement, and compare held() before and after to find press and release edges. Queries prefer a
// listed touch, then fall back to whichever of mouse and touch was used last. Lifted fingers stay
// in the list until the next beginFrame(), so code that wants fingers on the glass must test the
// phase.
bool isDown(const Touch& touch) {
    return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
}

}  // namespace

void PointerState::beginFrame() {
    // Saved before the erase below, because a finger lifted last frame is still listed here and
    // its position would be lost with it.
    if (const Touch* touch = primaryTouch()) {
        lastTouchPosition_ = touch->position;
    }
    // Must come before the loop: marking an ended touch Stationary would bring it back as a finger
    // that is down.
    std::erase_if(touches_, [](const Touch& touch) { return !isDown(touch); });
    for (Touch& touch : touches_) {
        touch.delta = glm::vec2(0.0f);
        touch.phase = TouchPhase::Stationary;
    }
    mouseDelta_ = glm::vec2(0.0f);
    wheel_ = 0.0f;
    pressed_ = false;
    released_ = false;
}

// New touches are appended, so the first one down is the oldest. With none down, the first finger
// lifted this frame still counts, which lets position() and delta() report its last movement. The
// result points into touches_ and is invalid once that list grows or shrinks.
const Touch* PointerState::primaryTouch() const {
    auto down = std::find_if(touches_.begin(), touches_.end(), isDown);
    if (down != touches_.end()) {
        return &*down;
    }
    return touches_.empty() ? nullptr : &touches_.front();
}

glm::vec2 PointerState::position() const {
    if (const Touch* touch = primaryTouch()) {
        return touch->position;
    }
    return lastPointerWasTouch_ ? lastTouchPosition_ : mousePosition_;
}

glm::vec2 PointerState::delta() const {
    if (const Touch* touch = primaryTouch()) {
        return touch->delta;
    }
    return lastPointerWasTouch_ ? glm::vec2(0.0f) : mouseDelta_;
}

bool PointerState::held() const {
    return mouseDown_ || std::any_of(touches_.begin(), touches_.end(), isDown);
}

int PointerState::touchCount() const {
    return static_cast<int>(std::count_if(touches_.begin(), touches_.end(), isDown));
}

float PointerState::pinchDelta() const {
    if (touchCount() != 2) {
        return 0.0f;
    }
    std::vector<const Touch*> fingers;
    for (const Touch& touch : touches_) {
        if (isDown(touch)) {
            fingers.push_back(&touch);
        }
    }
    const Touch& a = *fingers[0];
    const Touch& b = *fingers[1];
    // A finger that landed this frame has no place in the last one to compare with.
    if (a.phase == TouchPhase::Began || b.phase == TouchPhase::Began) {
        return 0.0f;
    }
    const float now = glm::distance(a.position, b.position);
    // Taking away the deltas gives the positions at the start of the frame. Fingers now at x 100
    // and 300 with deltas -20 and +30 were at 120 and 270, so the result is 200 - 150 = 50.
    const float before = glm::distance(a.position - a.delta, b.position - b.delta);
    return now - before;
}

// wasHeld must be read before the change. A finger landing while the mouse button is down gives no
// second press, as held() stays true throughout.
void PointerState::noteHeldChange(bool wasHeld) {
    const bool isHeld = held();
    if (isHeld && !wasHeld) {
        pressed_ = true;
    } else if (!isHeld && wasHeld) {
        released_ = true;
    }
}

void PointerState::note(InputEvent::Kind kind, glm::vec2 position, std::int64_t touch, bool down,
                        float value) {
    // Callers note first and act afterwards, so even calls that are then ignored, such as a move
    // of an unknown finger, are recorded.
    if (journal_ != nullptr) {
        journal_->push_back(
            {.kind = kind, .value = value, .down = down, .touch = touch, .position = position});
    }
}

void PointerState::mouseMove(glm::vec2 position) {
    note(InputEvent::Kind::MouseMove, position);
    // Several moves in one frame add up: from x 10 to 14 to 11 gives 4 - 3 = 1.
    mouseDelta_ += position - mousePosition_;
    mousePosition_ = position;
    lastPointerWasTouch_ = false;
    mouseSeen_ = true;
}

void PointerState::mouseButton(bool down, glm::vec2 position) {
    note(InputEvent::Kind::MouseButton, position, 0, down);
    const bool wasHeld = held();
    // Moving first makes position() the place of the click and hands the primary pointer back to
    // the mouse if no touch is listed.
    mouseMove(position);
    mouseDown_ = down;
    noteHeldChange(wasHeld);
}

void PointerState::mouseWheel(float notches) {
    note(InputEvent::Kind::MouseWheel, glm::vec2(0.0f), 0, false, notches);
    wheel_ += notches;
}

// A finger can lift and land again with the same id within one frame, leaving two entries; only
// the one still down may be changed.
Touch* PointerState::findActive(std::int64_t id) {
    auto found = std::find_if(touches_.begin(), touches_.end(),
                              [id](const Touch& touch) { return touch.id == id && isDown(touch); });
    return found == touches_.end() ? nullptr : &*found;
}

void PointerState::touchDown(std::int64_t id, glm::vec2 position) {
    note(InputEvent::Kind::TouchDown, position, id);
    if (findActive(id) != nullptr) {
        // A repeated down for a finger we already track is only a move.
        touchMove(id, position);
        return;
    }
    const bool wasHeld = held();
    touches_.push_back(Touch{id, position, glm::vec2(0.0f), TouchPhase::Began});
    lastPointerWasTouch_ = true;
    noteHeldChange(wasHeld);
}

void PointerState::touchMove(std::int64_t id, glm::vec2 position) {
    note(InputEvent::Kind::TouchMove, position, id);
    Touch* touch = findActive(id);
    if (touch == nullptr) {
        return;
    }
    touch->delta += position - touch->position;
    touch->position = position;
    // Began lasts the whole frame even if the finger also moves, so readers do not miss the
    // landing.
    if (touch->phase != TouchPhase::Began) {
        touch->phase = TouchPhase::Moved;
    }
    lastPointerWasTouch_ = true;
}

void PointerState::touchUp(std::int64_t id, glm::vec2 position) {
    note(InputEvent::Kind::TouchUp, position, id);
    Touch* touch = findActive(id);
    if (touch == nullptr) {
        return;
    }
    const bool wasHeld = held();
    // The lift may carry a last bit of movement, which still counts in this frame's delta.
    touch->delta += position - touch->position;
    touch->position = position;
    touch->phase = TouchPhase::Ended;
    lastPointerWasTouch_ = true;
    noteHeldChange(wasHeld);
}

void PointerState::touchCancel(std::int64_t id) {
    note(InputEvent::Kind::TouchCancel, glm::vec2(0.0f), id);
    Touch* touch = findActive(id);
    if (touch == nullptr) {
        return;
    }
    const bool wasHeld = held();
    // A cancel carries no position, so the touch keeps its last one.
    touch->phase = TouchPhase::Canceled;
    noteHeldChange(wasHeld);
}

}  // namespace gw
