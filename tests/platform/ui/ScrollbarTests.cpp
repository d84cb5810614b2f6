// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/Scrollbar.h"

#include <gtest/gtest.h>

#include "UITestWorld.h"

namespace gw::test {
namespace {

// A horizontal lever: track 200 x 40 at (100, 100); its sliding area fills the track and the
// handle covers a fifth of it, so the handle's centre travels from x 120 to x 280.
class ScrollbarTest : public UITestWorld {
protected:
    // The handle starts stretched over the whole sliding area; the scrollbar then places it by
    // rewriting its anchors along the lever's axis, so its own size can stay 0. The three action
    // lists write "value <number>", "down" and "up" to the recorder, which is how the tests see
    // the order of events.
    ScrollbarTest() {
        SceneObject& root = canvas();
        SceneObject& track = panel(root, "Lever", {100, 100}, {200, 40});
        SceneObject& area = box(track, "SlidingArea", {0, 0}, {0, 0});
        UIRect& areaRect = *area.getComponent<UIRect>();
        areaRect.anchorMax = glm::vec2(1.0f);
        SceneObject& handleObject = panel(area, "Handle", {0, 0}, {0, 0});
        handle = handleObject.getComponent<UIRect>();
        handle->anchorMin = glm::vec2(0.0f);
        handle->anchorMax = glm::vec2(1.0f);
        scrollbar = &track.addComponent<Scrollbar>();
        scrollbar->handle = handle;
        scrollbar->onValueChanged = record("value");
        scrollbar->onPointerDown = record("down");
        scrollbar->onPointerUp = record("up");
    }
    // Each pointer event gets its own step, so press, move and release are handled one after the
    // other. The finger is lifted at the end, which lets a loop call this again with the same
    // pointer id.
    void drag(glm::vec2 from, glm::vec2 to) {
        pointer->touchDown(1, from);
        step();
        pointer->touchMove(1, to);
        step();
        pointer->touchUp(1, to);
        step();
    }

    Scrollbar* scrollbar = nullptr;
    UIRect* handle = nullptr;
};

// The handle's centre has 160 px to travel, so 80 px right of the press reads 80 / 160 = 0.5 and
// 120 px reads 0.75. The last move also drifts 10 px down, which a horizontal lever leaves out of
// its value.
TEST_F(ScrollbarTest, DragReportsPointerDownValueChangesAndPointerUp) {
    pointer->touchDown(1, {120, 120});  // on the handle at value 0
    step();
    pointer->touchMove(1, {200, 120});
    step();
    pointer->touchMove(1, {240, 130});
    step();
    step();  // held still: nothing new
    pointer->touchUp(1, {240, 130});
    step();
    const std::vector<std::string> expected{"down", "value " + std::to_string(0.5f),
                                            "value " + std::to_string(0.75f), "up"};
    EXPECT_EQ(recorder->calls, expected);
    EXPECT_FLOAT_EQ(scrollbar->value(), 0.75f);
}

TEST_F(ScrollbarTest, DraggedPastTheEndsReadsExactlyOneOrZero) {
    struct Case {
        Scrollbar::Direction direction;
        glm::vec2 track, size, past;
        float value;
    };
    const Case cases[] = {
        // direction, track top left, track size, dragged to, expected value
        {Scrollbar::Direction::LeftToRight, {100, 100}, {200, 40}, {900, 120}, 1.0f},
        {Scrollbar::Direction::LeftToRight, {100, 100}, {200, 40}, {-50, 120}, 0.0f},
        {Scrollbar::Direction::RightToLeft, {100, 100}, {200, 40}, {900, 120}, 0.0f},
        {Scrollbar::Direction::BottomToTop, {100, 100}, {40, 200}, {120, -50}, 1.0f},
        {Scrollbar::Direction::BottomToTop, {100, 100}, {40, 200}, {120, 900}, 0.0f},
        {Scrollbar::Direction::TopToBottom, {100, 100}, {40, 200}, {120, 900}, 1.0f},
    };
    for (const Case& c : cases) {
        UIRect& track = *scrollbar->object().getComponent<UIRect>();
        track.position = c.track;
        track.size = c.size;
        scrollbar->direction = c.direction;
        // At 0.5 the handle's centre lies on the track's centre whichever way the lever runs, so
        // the drag starts on the handle with no grab offset. For the upright track that point is
        // (120, 200).
        scrollbar->setValue(0.5f);
        drag(c.track + c.size * 0.5f, c.past);
        // Compared exactly, not with a float tolerance: an end must read 0 or 1 with no rounding
        // left over.
        EXPECT_EQ(scrollbar->value(), c.value) << "direction " << static_cast<int>(c.direction)
                                               << " to " << c.past.x << ", " << c.past.y;
    }
}

TEST_F(ScrollbarTest, HandleFollowsTheValue) {
    struct Case {
        Scrollbar::Direction direction;
        float value;
        int axis;
        float anchorMin;
    };
    const Case cases[] = {
        // direction, value, axis moved, expected anchorMin on it (handle covers 0.2)
        {Scrollbar::Direction::LeftToRight, 0.0f, 0, 0.0f},
        {Scrollbar::Direction::LeftToRight, 1.0f, 0, 0.8f},
        {Scrollbar::Direction::RightToLeft, 1.0f, 0, 0.0f},
        {Scrollbar::Direction::BottomToTop, 1.0f, 1, 0.0f},  // at the top
        {Scrollbar::Direction::BottomToTop, 0.25f, 1, 0.6f},
        {Scrollbar::Direction::TopToBottom, 0.25f, 1, 0.2f},
    };
    for (const Case& c : cases) {
        scrollbar->direction = c.direction;
        // Goes to another value first, so that the next call is a real change even when the case
        // before left the same value. The third case, for example, would otherwise set 1 over 1
        // after only the direction had changed.
        scrollbar->setValue(c.value == 0.0f ? 1.0f : 0.0f);
        scrollbar->setValue(c.value);
        // The handle leaves 0.8 of the area free. Directions that follow the axis give 0.8 *
        // value; the reversed ones give 0.8 * (1 - value), as y grows downwards: BottomToTop at
        // 0.25 gives 0.8 * 0.75 = 0.6.
        EXPECT_FLOAT_EQ(handle->anchorMin[c.axis], c.anchorMin)
            << "direction " << static_cast<int>(c.direction) << " value " << c.value;
        EXPECT_FLOAT_EQ(handle->anchorMax[c.axis], c.anchorMin + 0.2f);
    }
}

TEST_F(ScrollbarTest, GrabbingTheHandleKeepsItsOffsetAndTheTrackJumps) {
    scrollbar->setValue(0.5f);  // handle centre at x 200
    recorder->calls.clear();
    // The handle spans x 180 to 220 here, so this press is on it, 10 px right of its centre. That
    // offset is kept: at x 250 the centre is at 240, which reads (240 - 120) / 160 = 0.75.
    pointer->touchDown(1, {210, 120});
    step();
    EXPECT_FLOAT_EQ(scrollbar->value(), 0.5f) << "pressing the handle does not move it";
    pointer->touchMove(1, {250, 120});
    step();
    EXPECT_FLOAT_EQ(scrollbar->value(), 0.75f) << "moved by the pointer's 40 px of 160";
    pointer->touchUp(1, {250, 120});
    step();

    // The handle now spans 220 to 260, so x 130 hits bare track. No offset applies there: (130 -
    // 120) / 160 = 0.0625.
    pointer->touchDown(2, {130, 120});  // track, left of the handle
    step();
    EXPECT_FLOAT_EQ(scrollbar->value(), 0.0625f) << "the handle centre jumps to the pointer";
}

// Five calls leave three reports: the repeated 0.3 adds none, 7 arrives as 1, and no NaN reaches
// the listeners.
TEST_F(ScrollbarTest, SetValueClampsAndReportsOnlyChanges) {
    scrollbar->setValue(0.3f);
    scrollbar->setValue(0.3f);
    scrollbar->setValue(7.0f);
    scrollbar->setValue(std::nanf(""));
    // Called by operation name, the way an action list in a scene reaches it, and held to the same
    // range.
    scrollbar->call("setValue", -2.0f);
    EXPECT_EQ(recorder->values, (std::vector<float>{0.3f, 1.0f, 0.0f}));
}

TEST_F(ScrollbarTest, FingerTakenAwayStillReportsPointerUp) {
    pointer->touchDown(1, {120, 120});
    step();
    pointer->touchCancel(1);
    step();
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"down", "up"}))
        << "a lever must be able to spring back when the system takes the finger";
}

// The same drag would take a working lever from 0 to 1. Here even "down" and "up" must stay away.
TEST_F(ScrollbarTest, NotInteractableIgnoresPointers) {
    scrollbar->interactable = false;
    drag({120, 120}, {900, 120});
    EXPECT_TRUE(recorder->calls.empty());
    EXPECT_EQ(scrollbar->value(), 0.0f);
}

TEST_F(ScrollbarTest, ValueSetWhileHeldStaysUntilThePointerMoves) {
    pointer->touchDown(1, {120, 120});
    step();
    // This moves the handle's centre to x 200 while the finger rests at 120. Working the value out
    // again from a resting finger would pull it back to 0 in the frames that follow.
    scrollbar->setValue(0.5f);
    step(3);
    EXPECT_FLOAT_EQ(scrollbar->value(), 0.5f);
}

}  // namespace
}  // namespace gw::test
