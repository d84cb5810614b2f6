// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/input/PointerState.h"

#include <gtest/gtest.h>

#include "support/Tolerance.h"

namespace gw {
namespace {

using glm::vec2;
using gw::test::near;

// Drives PointerState directly with mouse and finger calls and checks the pointer it merges them
// into. beginFrame separates frames: it ends the pressed and released edges, zeroes the deltas and
// the wheel, and drops fingers that have ended. Calls made between two beginFrame calls add up
// within one frame. Edges and expectEdges check held, pressed and released together, because these
// three must stay consistent at each step.
struct Edges {
    bool held, pressed, released;
};

// The three flags are checked without stopping at the first failure, and when tells which step of
// a longer test went wrong.
void expectEdges(const PointerState& p, Edges e, const char* when) {
    EXPECT_EQ(p.held(), e.held) << when;
    EXPECT_EQ(p.pressed(), e.pressed) << when;
    EXPECT_EQ(p.released(), e.released) << when;
}

TEST(PointerState, MouseClickAndDrag) {
    PointerState p;
    p.mouseMove({10, 10});
    // A button event carries its own position, which moves the pointer from (10, 10) to (12, 10)
    // without a separate move.
    p.mouseButton(true, {12, 10});
    expectEdges(p, {true, true, false}, "frame of the click");
    EXPECT_TRUE(near(p.position(), {12, 10}, 1e-4f)) << "position";

    p.beginFrame();
    expectEdges(p, {true, false, false}, "held on");
    EXPECT_TRUE(near(p.delta(), {0, 0}, 1e-4f)) << "no movement yet this frame";
    p.mouseMove({15, 14});
    p.mouseMove({20, 18});
    // From (12, 10) at the start of the frame to (20, 18) now is (8, 8). Keeping the last move
    // alone would give (5, 4).
    EXPECT_TRUE(near(p.delta(), {8, 8}, 1e-4f)) << "moves within a frame add up";

    p.beginFrame();
    p.mouseButton(false, {20, 18});
    expectEdges(p, {false, false, true}, "frame of the release");
    p.beginFrame();
    expectEdges(p, {false, false, false}, "after");
}

TEST(PointerState, FingerGoesThroughItsPhases) {
    PointerState p;
    p.touchDown(4, {100, 200});
    ASSERT_EQ(p.touches().size(), 1u);
    EXPECT_EQ(p.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(p.touchCount(), 1);
    expectEdges(p, {true, true, false}, "finger down");

    p.beginFrame();
    // A finger that is down but has not moved turns from Began to Stationary at the frame border.
    EXPECT_EQ(p.touches()[0].phase, TouchPhase::Stationary);
    p.touchMove(4, {110, 195});
    EXPECT_EQ(p.touches()[0].phase, TouchPhase::Moved);
    EXPECT_TRUE(near(p.touches()[0].delta, {10, -5}, 1e-4f)) << "touch delta";
    EXPECT_TRUE(near(p.delta(), {10, -5}, 1e-4f)) << "primary delta follows the finger";

    p.beginFrame();
    // The up event's position counts too: the pointer later rests at (112, 195), not at the last
    // move's (110, 195).
    p.touchUp(4, {112, 195});
    ASSERT_EQ(p.touches().size(), 1u) << "a lifted finger is listed for its last frame";
    EXPECT_EQ(p.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(p.touchCount(), 0);
    expectEdges(p, {false, false, true}, "finger up");

    p.beginFrame();
    EXPECT_TRUE(p.touches().empty());
    EXPECT_TRUE(near(p.position(), {112, 195}, 1e-4f)) << "pointer stays where the finger left";
}

// Both edges are set in one frame while held is already false, so code that polls held alone would
// miss this tap.
TEST(PointerState, TapWithinOneFrame) {
    PointerState p;
    p.touchDown(1, {5, 5});
    p.touchUp(1, {5, 5});
    expectEdges(p, {false, true, true}, "down and up between two frames");
    EXPECT_EQ(p.touches()[0].phase, TouchPhase::Ended);
}

// Began outranks Moved until the next beginFrame; otherwise a reader that polls once per frame
// would never see this finger start.
TEST(PointerState, MoveInTheFrameItBeganStaysBegan) {
    PointerState p;
    p.touchDown(1, {0, 0});
    p.touchMove(1, {3, 4});
    EXPECT_EQ(p.touches()[0].phase, TouchPhase::Began);
}

// held covers the fingers as a group: pressed comes with the first one down and released with the
// last one up. Position comes from the oldest finger still down.
TEST(PointerState, OldestFingerIsPrimaryAndHoldSpansHandOver) {
    PointerState p;
    p.touchDown(1, {10, 10});
    p.beginFrame();
    p.touchDown(2, {50, 50});
    expectEdges(p, {true, false, false}, "a second finger is no new press");
    EXPECT_TRUE(near(p.position(), {10, 10}, 1e-4f)) << "first finger is primary";

    p.beginFrame();
    p.touchUp(1, {10, 10});
    expectEdges(p, {true, false, false}, "one finger still down");
    EXPECT_TRUE(near(p.position(), {50, 50}, 1e-4f)) << "the remaining finger takes over at once";
    p.beginFrame();
    p.touchMove(2, {53, 50});
    // The position jumped from (10, 10) to (50, 50) at the hand-over, yet delta shows just finger
    // 2's own move of 3. A drag that read the jump as movement would leap by 40.
    EXPECT_TRUE(near(p.delta(), {3, 0}, 1e-4f)) << "no jump from the hand-over";
}

// Whichever device acted last sets the position. The finger's place therefore outlives its
// release, until the mouse really moves again.
TEST(PointerState, LastFingerPositionBeatsStaleMouse) {
    PointerState p;
    p.mouseMove({1, 1});
    p.touchDown(9, {300, 400});
    p.touchUp(9, {300, 400});
    p.beginFrame();
    EXPECT_TRUE(near(p.position(), {300, 400}, 1e-4f)) << "after the tap";
    p.mouseMove({2, 2});
    EXPECT_TRUE(near(p.position(), {2, 2}, 1e-4f)) << "the mouse moved since";
}

// Events for an id that is not down create no entry and no edge.
TEST(PointerState, UnknownAndRepeatedFingerEventsAreHarmless) {
    PointerState p;
    p.touchMove(42, {1, 1});
    p.touchUp(42, {1, 1});
    p.touchCancel(42);
    EXPECT_TRUE(p.touches().empty());
    expectEdges(p, {false, false, false}, "nothing was down");

    p.touchDown(3, {0, 0});
    p.beginFrame();
    // The finger is already listed, so the second down becomes a move from (0, 0) to (4, 0) and
    // adds no second entry.
    p.touchDown(3, {4, 0});
    ASSERT_EQ(p.touches().size(), 1u) << "a repeated down is a move";
    EXPECT_TRUE(near(p.touches()[0].delta, {4, 0}, 1e-4f)) << "moved";
}

// A cancel raises released like a normal lift; the phase is what tells the two apart.
TEST(PointerState, CanceledFingerReleasesAndLeaves) {
    PointerState p;
    p.touchDown(3, {0, 0});
    p.beginFrame();
    p.touchCancel(3);
    EXPECT_EQ(p.touches()[0].phase, TouchPhase::Canceled);
    expectEdges(p, {false, false, true}, "canceled");
    p.beginFrame();
    EXPECT_TRUE(p.touches().empty());
}

// The ended entry stays at index 0 for its last frame and the new contact is appended behind it.
// An id can thus be listed twice in one frame, though just one of the two is down.
TEST(PointerState, FingerIdMayComeBackInTheFrameItEnded) {
    PointerState p;
    p.touchDown(1, {0, 0});
    p.beginFrame();
    p.touchUp(1, {0, 0});
    p.touchDown(1, {9, 9});
    ASSERT_EQ(p.touches().size(), 2u);
    EXPECT_EQ(p.touchCount(), 1);
    EXPECT_EQ(p.touches()[1].phase, TouchPhase::Began);
}

// Starts each test with two fingers 100 pixels apart. The beginFrame call settles them, giving
// both a last position to measure the pinch from.
class PinchTest : public testing::Test {
protected:
    PointerState p;
    void SetUp() override {
        p.touchDown(1, {100, 100});
        p.touchDown(2, {200, 100});
        p.beginFrame();
    }
};

TEST_F(PinchTest, SpreadingIsPositive) {
    p.touchMove(1, {90, 100});
    p.touchMove(2, {210, 100});
    // The gap grows from 100 to 210 - 90 = 120, so the pinch is 20.
    EXPECT_FLOAT_EQ(p.pinchDelta(), 20.0f);
}

TEST_F(PinchTest, ClosingIsNegativeAndOneFingerSuffices) {
    p.touchMove(2, {180, 100});
    // Finger 1 rests at 100, so the gap shrinks from 100 to 80.
    EXPECT_FLOAT_EQ(p.pinchDelta(), -20.0f);
}

TEST_F(PinchTest, MovesWithinAFrameAddUp) {
    p.touchMove(2, {210, 100});
    p.touchMove(2, {230, 100});
    // Measured from the start of the frame: 230 - 100 = 130, against 100 before.
    EXPECT_FLOAT_EQ(p.pinchDelta(), 30.0f);
    p.beginFrame();
    EXPECT_FLOAT_EQ(p.pinchDelta(), 0.0f) << "still fingers";
}

TEST_F(PinchTest, NoPinchUnlessExactlyTwoSettledFingers) {
    p.touchDown(3, {150, 150});
    p.touchMove(2, {300, 100});
    EXPECT_EQ(p.pinchDelta(), 0.0f) << "three fingers";
    p.beginFrame();
    p.touchUp(3, {150, 150});
    p.touchUp(1, {100, 100});
    // Fingers 2 and 4 are now the two that are down, but finger 4 began in this frame, so no
    // change of distance can be computed for the pair.
    p.touchDown(4, {0, 0});
    p.touchMove(2, {310, 100});
    EXPECT_EQ(p.pinchDelta(), 0.0f) << "a finger that began this frame has no last position";
}

// Notches add up within a frame, 1 + 2 = 3, and start again from 0 at beginFrame.
TEST(PointerState, WheelCountsPerFrame) {
    PointerState p;
    p.mouseWheel(1);
    p.mouseWheel(2);
    EXPECT_EQ(p.wheelDelta(), 3.0f);
    p.beginFrame();
    EXPECT_EQ(p.wheelDelta(), 0.0f);
}

}  // namespace
}  // namespace gw
