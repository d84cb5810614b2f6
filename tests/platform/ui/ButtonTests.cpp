// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include "UITestWorld.h"

namespace gw::test {
namespace {

// Plays fingers and a mouse against one button and checks when it clicks, which pointer holds it
// and which tint it shows. Tests queue pointer events and call step to have them delivered, then
// read the recorder, which gains one call per click, and the button's own state. A press ties the
// button to one pointer until that pointer lifts or is cancelled, or the object is switched off.
// The click comes from the lift, and only if it happens over the button.
class ButtonTest : public UITestWorld {
protected:
    ButtonTest() {
        SceneObject& root = canvas();
        SceneObject& o = panel(root, "Play", {100, 100}, {200, 100});
        button = &o.addComponent<Button>();
        button->onClick = record("hit");
        // Child positions are relative to the parent, so the icon covers 110 to 150 on both axes.
        // A press at {120, 120} lands on it and has to reach the button on its parent.
        icon = &panel(o, "Icon", {10, 10}, {40, 40});
    }
    int clicks() const { return static_cast<int>(recorder->calls.size()); }

    Button* button = nullptr;
    SceneObject* icon = nullptr;
};

TEST_F(ButtonTest, ClicksOnlyWhenReleasedOverItself) {
    struct Case {
        const char* why;
        glm::vec2 down, up;
        bool interactable;
        int clicks;
    };
    const Case cases[] = {
        // why, pressed at, lifted at, interactable, clicks
        {"press and release on it", {150, 150}, {160, 160}, true, 1},
        {"press on its icon (a child image)", {120, 120}, {150, 150}, true, 1},
        {"released elsewhere", {150, 150}, {600, 600}, true, 0},
        {"pressed elsewhere, released on it", {600, 600}, {150, 150}, true, 0},
        {"not interactable", {150, 150}, {150, 150}, false, 0},
    };
    // One button serves all rows: the recorder is cleared first, and each row ends with its finger
    // lifted, so no hold leaks into the next.
    for (const Case& c : cases) {
        recorder->calls.clear();
        button->interactable = c.interactable;
        pointer->touchDown(1, c.down);
        step();
        // The move gets a frame of its own, so the button sees the pointer leave or arrive before
        // the lift.
        pointer->touchMove(1, c.up);
        step();
        pointer->touchUp(1, c.up);
        step();
        EXPECT_EQ(clicks(), c.clicks) << c.why;
        EXPECT_FALSE(button->heldBy()) << c.why << ": released";
    }
}

TEST_F(ButtonTest, DraggedOffAndBackStillClicksAndShowsPressedOnlyWhileOver) {
    pointer->touchDown(1, {150, 150});
    step();
    EXPECT_TRUE(button->pressed());
    pointer->touchMove(1, {600, 600});
    step();
    EXPECT_FALSE(button->pressed()) << "held, but not over it";
    EXPECT_EQ(button->tint(), button->normalColor);
    pointer->touchMove(1, {150, 150});
    step();
    EXPECT_EQ(button->tint(), button->pressedColor);
    pointer->touchUp(1, {150, 150});
    step();
    EXPECT_EQ(clicks(), 1);
    EXPECT_FALSE(button->pressed());
}

TEST_F(ButtonTest, TapWithinOneFrameClicks) {
    // Press and lift are both queued before a single step. Looking only at the pointer's state at
    // the end of the frame would miss the tap.
    pointer->touchDown(4, {150, 150});
    pointer->touchUp(4, {150, 150});
    step();
    EXPECT_EQ(clicks(), 1);
}

TEST_F(ButtonTest, MouseClicks) {
    pointer->mouseButton(true, {150, 150});
    step();
    EXPECT_EQ(clicks(), 0) << "clicks on release, not on press";
    pointer->mouseButton(false, {155, 150});
    step();
    EXPECT_EQ(clicks(), 1);
    pointer->mouseButton(true, {150, 150});
    pointer->mouseButton(false, {150, 150});
    step();
    EXPECT_EQ(clicks(), 2) << "a click within one frame";
}

TEST_F(ButtonTest, ShowsHoverAndPressedUnderTheMouse) {
    step();
    EXPECT_EQ(button->tint(), button->normalColor) << "no cursor seen yet";
    pointer->mouseMove({150, 150});
    step();
    EXPECT_TRUE(button->hovered());
    EXPECT_EQ(button->tint(), button->hoveredColor) << "cursor over it";
    pointer->mouseButton(true, {150, 150});
    step();
    EXPECT_EQ(button->tint(), button->pressedColor) << "pressed under the cursor";
    pointer->mouseMove({600, 600});
    step();
    EXPECT_EQ(button->tint(), button->normalColor) << "held, dragged off";
    pointer->mouseButton(false, {600, 600});
    step();
    EXPECT_FALSE(button->hovered());
    EXPECT_EQ(clicks(), 0);

    // This press starts off the button and is dragged onto it. Hover stays off for as long as the
    // mouse button is down, and returns on release without another mouse move.
    pointer->mouseButton(true, {600, 600});
    step();
    pointer->mouseMove({150, 150});
    step();
    EXPECT_FALSE(button->hovered()) << "the mouse holds nothing here, but pressed elsewhere";
    pointer->mouseButton(false, {150, 150});
    step();
    EXPECT_TRUE(button->hovered()) << "let go over it";

    // The cursor was last over the button, yet a finger press elsewhere ends the hover; only the
    // next mouse move brings it back.
    pointer->touchDown(1, {600, 600});
    step();
    EXPECT_FALSE(button->hovered()) << "a finger has no cursor";
    pointer->touchUp(1, {600, 600});
    step();
    pointer->mouseMove({160, 150});
    step();
    ASSERT_TRUE(button->hovered()) << "the mouse is back";
    // Hover is read without a step in between, so hiding has to take effect at once.
    button->object().setActive(false);
    EXPECT_FALSE(button->hovered()) << "hidden";
    button->object().setActive(true);
    // The cursor still rests on the button here, so the disabled colour must take precedence over
    // the hover colour.
    button->interactable = false;
    step();
    EXPECT_EQ(button->tint(), button->disabledColor) << "hover never hides that it is off";
}

TEST_F(ButtonTest, SecondFingerCannotTakeAHeldButton) {
    pointer->touchDown(1, {150, 150});
    step();
    pointer->touchDown(2, {160, 160});
    step();
    pointer->touchUp(2, {160, 160});
    step();
    EXPECT_EQ(clicks(), 0) << "the second finger got nothing";
    EXPECT_EQ(button->heldBy(), 1);
    pointer->touchUp(1, {150, 150});
    step();
    EXPECT_EQ(clicks(), 1);
}

TEST_F(ButtonTest, LosesItsPointerWhenSwitchedOffOrTakenAway) {
    pointer->touchDown(1, {150, 150});
    step();
    // Off and on again within one frame: by the next step the button looks untouched, so the hold
    // must be dropped at the moment of switching off. The lift over the button then finds no press
    // to complete.
    button->object().setActive(false);
    button->object().setActive(true);
    pointer->touchUp(1, {150, 150});
    step();
    EXPECT_EQ(clicks(), 0) << "switched off while held: the old press is forgotten";

    pointer->touchDown(2, {150, 150});
    step();
    // The finger was over the button, so a cancel treated like an ordinary lift would count as a
    // click.
    pointer->touchCancel(2);
    step();
    EXPECT_EQ(clicks(), 0) << "a finger taken away by the system does not click";
    EXPECT_FALSE(button->heldBy());
}

TEST_F(ButtonTest, ClickByNameRespectsInteractable) {
    // The first call clicks and the one after setInteractable(false) does not, hence one click in
    // total. Neither needs a pointer or a step.
    ASSERT_TRUE(button->call("click"));
    button->call("setInteractable", false);
    button->call("click");
    EXPECT_EQ(clicks(), 1);
}

}  // namespace
}  // namespace gw::test
