// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/input/PointerFeeder.h"

#include <gtest/gtest.h>

#include "platform/input/SdlEvents.h"

namespace gw {
namespace {

using test::fingerEvent;

// Feeds hand-made SDL events to a PointerFeeder and checks what arrives in the PointerState it was
// given. Each event goes through handleEvent, which scales fingers to pixels, filters buttons and
// mirrored devices, and passes the rest on to the state. No test calls beginFrame, so all its
// events belong to one frame and edges such as pressed remain visible until the end.
class PointerFeederTest : public testing::Test {
protected:
    // Must be declared before feeder, which is initialised with it and goes on writing to it.
    PointerState state;
    PointerFeeder feeder{state, {800, 600}};
};

TEST_F(PointerFeederTest, FingersAreScaledToWindowPixels) {
    // Fractions times window size: 0.5 of 800 is 400, and 0.25 of 600 is 150.
    feeder.handleEvent(fingerEvent(SDL_FINGERDOWN, 11, 0.5f, 0.25f));
    ASSERT_EQ(state.touchCount(), 1);
    EXPECT_EQ(state.touches()[0].id, 11);
    EXPECT_FLOAT_EQ(state.position().x, 400.0f);
    EXPECT_FLOAT_EQ(state.position().y, 150.0f);

    feeder.handleEvent(test::windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1000, 1000));
    feeder.handleEvent(fingerEvent(SDL_FINGERMOTION, 11, 0.5f, 0.5f));
    EXPECT_FLOAT_EQ(state.position().x, 500.0f) << "new window size applies";
    EXPECT_FLOAT_EQ(state.position().y, 500.0f);

    feeder.handleEvent(fingerEvent(SDL_FINGERUP, 11, 0.5f, 0.5f));
    EXPECT_TRUE(state.released());
}

TEST_F(PointerFeederTest, LeftMouseButtonIsThePointer) {
    feeder.handleEvent(test::mouseMotionEvent(30, 40));
    feeder.handleEvent(test::mouseButtonEvent(true, 30, 40, SDL_BUTTON_RIGHT));
    EXPECT_FALSE(state.held()) << "right button ignored";
    feeder.handleEvent(test::mouseButtonEvent(true, 31, 40));
    EXPECT_TRUE(state.pressed());
    EXPECT_FLOAT_EQ(state.position().x, 31.0f);
    feeder.handleEvent(test::mouseButtonEvent(false, 31, 40));
    EXPECT_TRUE(state.released());
}

// SDL can mirror touches as mouse events and mouse input as touches, marking the copies with
// special device ids. Both kinds of copy must be dropped, or one finger would count as two
// pointers.
TEST_F(PointerFeederTest, MirroredEventsAreNotCountedTwice) {
    feeder.handleEvent(test::mouseButtonEvent(true, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    feeder.handleEvent(test::mouseMotionEvent(9, 9, SDL_TOUCH_MOUSEID));
    feeder.handleEvent(fingerEvent(SDL_FINGERDOWN, 1, 0.1f, 0.1f, SDL_MOUSE_TOUCHID));
    EXPECT_FALSE(state.held());
    EXPECT_EQ(state.touchCount(), 0);
    EXPECT_FLOAT_EQ(state.position().x, 0.0f);
}

TEST_F(PointerFeederTest, WheelHonoursFlippedDirection) {
    feeder.handleEvent(test::mouseWheelEvent(2));
    feeder.handleEvent(test::mouseWheelEvent(3, true));
    // The flipped event counts with its sign reversed: 2 - 3 = -1.
    EXPECT_EQ(state.wheelDelta(), -1.0f);
}

TEST_F(PointerFeederTest, LosingFocusCancelsFingers) {
    feeder.handleEvent(fingerEvent(SDL_FINGERDOWN, 1, 0.1f, 0.1f));
    feeder.handleEvent(fingerEvent(SDL_FINGERDOWN, 2, 0.2f, 0.1f));
    feeder.handleEvent(test::windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_EQ(state.touchCount(), 0);
    EXPECT_FALSE(state.held());
    // Canceled fingers no longer count in touchCount but stay listed until the next beginFrame, so
    // index 1 is still valid here.
    EXPECT_EQ(state.touches()[1].phase, TouchPhase::Canceled);
}

}  // namespace
}  // namespace gw
