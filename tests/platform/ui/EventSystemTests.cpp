// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "UITestWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Stick.h"

namespace gw::test {
namespace {

// A control screen: a stick on the left, a lever in the middle, a button on the right.
class EventSystemTest : public UITestWorld {
protected:
    // The stick covers {0, 400} to {200, 600}, the lever {500, 100} to {540, 300} and the button
    // {1000, 100} to {1100, 200}. The touch positions in the tests follow from these.
    EventSystemTest() {
        screen = &canvas("ControlScreen");
        stick = &panel(*screen, "Stick", {0, 400}, {200, 200}).addComponent<Stick>();
        lever = &panel(*screen, "Lever", {500, 100}, {40, 200}).addComponent<Scrollbar>();
        lever->direction = Scrollbar::Direction::BottomToTop;
        lever->setHandleSize(0.0f);
        // Lever releases and button clicks go into the same list, so the tests can check their
        // order as well as their number.
        lever->onPointerUp = record("up");
        button = &panel(*screen, "Mode", {1000, 100}, {100, 100}).addComponent<Button>();
        button->onClick = record("hit");
    }
    EventSystem& events() { return *w->findFirst<EventSystem>(); }

    SceneObject* screen = nullptr;
    Stick* stick = nullptr;
    Scrollbar* lever = nullptr;
    Button* button = nullptr;
};

TEST_F(EventSystemTest, SeveralFingersWorkSeveralWidgetsAtOnce) {
    pointer->touchDown(10, {100, 500});  // stick centre
    pointer->touchDown(20, {520, 200});  // lever middle
    step();
    EXPECT_EQ(events().widgetHeldBy(10), stick);
    EXPECT_EQ(events().widgetHeldBy(20), lever);

    // 50 px right of the stick's centre, out of a half width of 100 px, gives the 0.5 expected on
    // the axis.
    pointer->touchMove(10, {150, 500});
    // This point is above the lever's top edge at y 100. The finger that pressed the lever keeps
    // working it from outside, and the value stops at 1.
    pointer->touchMove(20, {520, 0});
    pointer->touchDown(30, {1050, 150});
    step();
    EXPECT_FLOAT_EQ(axes->axis("Horizontal"), 0.5f);
    EXPECT_EQ(lever->value(), 1.0f);

    // Finger 30 is lifted first in the queue, yet "up" is expected before "hit": order follows the
    // age of the press, not the arrival of the events.
    pointer->touchUp(30, {1050, 150});
    pointer->touchUp(20, {520, 0});
    step();
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"up", "hit"})) << "oldest finger first";
    EXPECT_FLOAT_EQ(axes->axis("Horizontal"), 0.5f) << "the stick is still held";
    EXPECT_EQ(events().widgetHeldBy(10), stick);
    EXPECT_EQ(events().widgetHeldBy(20), nullptr);
}

TEST_F(EventSystemTest, AFingerDownOnNothingPressesNothingLater) {
    // A widget is claimed only at the moment of the press, so dragging onto the button and lifting
    // there does nothing.
    pointer->touchDown(1, {800, 600});
    step();
    pointer->touchMove(1, {1050, 150});
    step();
    pointer->touchUp(1, {1050, 150});
    step();
    EXPECT_TRUE(recorder->calls.empty());
}

TEST_F(EventSystemTest, FrontCanvasCatchesThePressFirst) {
    // The dialog's button covers the same rectangle as "Mode", so only the canvas order of 10 can
    // decide which one gets the press.
    SceneObject& dialog = canvas("Dialog", 10);
    Button& ok = panel(dialog, "Ok", {1000, 100}, {100, 100}).addComponent<Button>();
    ok.onClick = record("down");
    pointer->touchDown(1, {1050, 150});
    pointer->touchUp(1, {1050, 150});
    step();
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"down"}));
    EXPECT_EQ(events().widgetAt({1050, 150}), &ok);
    dialog.setActive(false);
    EXPECT_EQ(events().widgetAt({1050, 150}), button);
}

TEST_F(EventSystemTest, AClickThatHidesTheScreenLetsGoOfTheOtherFingers) {
    recorder->toHide = screen;
    button->onClick = record("hide");
    pointer->touchDown(1, {1050, 150});
    pointer->touchDown(2, {520, 200});
    step();
    // Finger 1 pressed first, so its lift runs first and the click hides the screen. Finger 2's
    // move then finds the lever already let go; handled the other way round, it would drive the
    // lever to 1.
    pointer->touchUp(1, {1050, 150});
    pointer->touchMove(2, {520, 0});  // same frame, after the click: fingers go oldest first
    step();
    // The lever's "up" is absent: being hidden ends the hold without running onPointerUp, unlike
    // switching off the event system.
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"hide"}));
    EXPECT_FALSE(lever->heldBy());
    EXPECT_EQ(lever->value(), 0.5f) << "where the press put it: a hidden lever does not move";
    pointer->touchUp(2, {520, 0});
    step();
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"hide"}));
}

TEST_F(EventSystemTest, WorksWhileTheGameIsPaused) {
    // A time scale of 0 stops game time, so pointer delivery must not depend on it.
    w->setTimeScale(0.0f);
    pointer->touchDown(1, {1050, 150});
    pointer->touchUp(1, {1050, 150});
    step();
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"hit"}));
}

TEST_F(EventSystemTest, SwitchedOffItLetsGoOfEverything) {
    pointer->touchDown(1, {520, 200});
    step();
    // The release runs inside setEnabled, with no step needed, and it does run onPointerUp.
    events().setEnabled(false);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"up"})) << "the lever springs back";
    EXPECT_FALSE(lever->heldBy());
}

TEST_F(EventSystemTest, OnlyOneTakesThePointerInput) {
    LogCapture log;
    SceneObject& second = w.spawn("SecondEventSystem");
    second.addComponent<EventSystem>();
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "EventSystem on \"SecondEventSystem\": the one on \"EventSystem\" "
                             "already takes the pointer input"));
    pointer->touchDown(1, {1050, 150});
    pointer->touchUp(1, {1050, 150});
    step();
    EXPECT_EQ(recorder->calls.size(), 1u) << "one click, not one per event system";

    // The first event system is gone before the next touches are queued, so the second must take
    // over in time to deliver this very tap.
    w->destroyNow(*w->findObject("EventSystem"));
    pointer->touchDown(2, {1050, 150});
    pointer->touchUp(2, {1050, 150});
    step();
    EXPECT_EQ(recorder->calls.size(), 2u) << "the waiting one took over";
}

TEST_F(EventSystemTest, WithoutAnInputServiceNothingHappens) {
    // An empty pointer takes the input service away; the frames still have to run without it.
    w->setService(std::shared_ptr<InputSystem>());
    step(2);
    EXPECT_TRUE(recorder->calls.empty());
}

}  // namespace
}  // namespace gw::test
