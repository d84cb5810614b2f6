// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/input/BindingsFeeder.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/SdlEvents.h"

namespace gw {
namespace {

using test::keyEvent;
using test::padAxisEvent;
using test::padButtonEvent;

// The joystick id carried by the single-pad events; the test with two pads uses ids 1 and 2
// instead.
constexpr SDL_JoystickID kPad = 7;

// Turns a stick position from -1 to 1 into SDL's raw value, cutting off decimals: 0.575 gives
// 18841 and -1 gives -32767, one short of the lowest raw value. Inputs outside that range would
// not fit Sint16.
constexpr Sint16 fraction(float f) {
    return static_cast<Sint16>(f * 32767.0f);
}

class BindingsFeederTest : public testing::Test {
protected:
    InputAxes axes;
    // Declared after `axes` because it is built from it: members are constructed in this order and
    // destroyed in reverse.
    BindingsFeeder feeder{axes, InputBindings::defaults()};

    // Long enough for every key ramp to reach its end, so a frame shows where a key leads.
    static constexpr float kSettled = 1.0f;

    // One frame as the input system runs it: edges reset, events, then axis values.
    void frame(const std::vector<SDL_Event>& events, float seconds = kSettled) {
        // Has to come before the events. Called after them, it would wipe the pressed and released
        // edges they have just set.
        axes.beginFrame();
        for (const SDL_Event& event : events) {
            feeder.handleEvent(event);
        }
        // Runs after the events so that the axis values already reflect this frame's keys;
        // `seconds` is how far the ramps move.
        feeder.update(seconds);
    }
};

struct DefaultKeyCase {
    SDL_Scancode key;
    std::vector<const char*> axes;
    float expected;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the fixture's own.
class DefaultKeyAxes : public BindingsFeederTest,
                       public testing::WithParamInterface<DefaultKeyCase> {};

TEST_P(DefaultKeyAxes, KeyDrivesItsAxesWhileHeld) {
    const DefaultKeyCase& c = GetParam();
    // The settled frame lasts 1 s, and a ramp of 2 per second needs half of that to reach its end,
    // so the exact comparison below is possible.
    frame({keyEvent(true, c.key)});
    for (const char* axis : c.axes) {
        EXPECT_EQ(axes.axis(axis), c.expected) << SDL_GetScancodeName(c.key) << " -> " << axis;
    }
    // Release is checked on the whole group too, since an axis left out of the reset would keep
    // its machine moving with no key held.
    frame({keyEvent(false, c.key)});
    for (const char* axis : c.axes) {
        EXPECT_EQ(axes.axis(axis), 0.0f) << SDL_GetScancodeName(c.key) << " released";
    }
}

const std::vector<const char*> kForward{"Vertical", "ExcavatorMovingVertical"};
const std::vector<const char*> kSideways{"Horizontal", "ExcavatorMovingHorizontal"};
// One press of E has to put 1 on all five of these axes, and Q has to put -1 on them.
const std::vector<const char*> kSlew{"ExcavatorHorizontal", "CraneHorizontal",
                                     "CraneTowerHorizontal", "ConcretePumpHorizontal",
                                     "PileDriverMovingHorizontal"};

INSTANTIATE_TEST_SUITE_P(Defaults, DefaultKeyAxes,
                         testing::Values(
                             //             key                   axes it drives         value
                             DefaultKeyCase{SDL_SCANCODE_W, kForward, 1.0f},
                             DefaultKeyCase{SDL_SCANCODE_UP, kForward, 1.0f},
                             DefaultKeyCase{SDL_SCANCODE_S, kForward, -1.0f},
                             DefaultKeyCase{SDL_SCANCODE_DOWN, kForward, -1.0f},
                             DefaultKeyCase{SDL_SCANCODE_D, kSideways, 1.0f},
                             DefaultKeyCase{SDL_SCANCODE_RIGHT, kSideways, 1.0f},
                             DefaultKeyCase{SDL_SCANCODE_A, kSideways, -1.0f},
                             DefaultKeyCase{SDL_SCANCODE_LEFT, kSideways, -1.0f},
                             DefaultKeyCase{SDL_SCANCODE_E, kSlew, 1.0f},
                             DefaultKeyCase{SDL_SCANCODE_Q, kSlew, -1.0f},
                             DefaultKeyCase{SDL_SCANCODE_I, {"Lever1"}, 1.0f},
                             DefaultKeyCase{SDL_SCANCODE_K, {"Lever1"}, -1.0f},
                             DefaultKeyCase{SDL_SCANCODE_O, {"Lever2"}, 1.0f},
                             DefaultKeyCase{SDL_SCANCODE_L, {"Lever2"}, -1.0f},
                             DefaultKeyCase{SDL_SCANCODE_U, {"Lever3"}, 1.0f},
                             DefaultKeyCase{SDL_SCANCODE_J, {"Lever3"}, -1.0f},
                             DefaultKeyCase{SDL_SCANCODE_Y, {"Lever4"}, 1.0f},
                             DefaultKeyCase{SDL_SCANCODE_H, {"Lever4"}, -1.0f}));

struct DefaultButtonCase {
    SDL_Scancode key;
    SDL_GameControllerButton padButton;
    const char* button;
};

class DefaultButtons : public BindingsFeederTest,
                       public testing::WithParamInterface<DefaultButtonCase> {};

TEST_P(DefaultButtons, KeyAndPadButtonPressHoldAndRelease) {
    const DefaultButtonCase& c = GetParam();
    frame({keyEvent(true, c.key)});
    EXPECT_TRUE(axes.buttonPressed(c.button)) << c.button;
    // A frame without events separates the two states: held lasts until the release, while pressed
    // is true for a single frame.
    frame({});
    EXPECT_TRUE(axes.buttonHeld(c.button)) << c.button;
    EXPECT_FALSE(axes.buttonPressed(c.button)) << c.button;
    frame({keyEvent(false, c.key)});
    EXPECT_TRUE(axes.buttonReleased(c.button)) << c.button;
    EXPECT_FALSE(axes.buttonHeld(c.button)) << c.button;

    // The key is up again by now, so this press can only come from the pad, and it has to count as
    // a fresh edge.
    frame({padButtonEvent(kPad, c.padButton, true)});
    EXPECT_TRUE(axes.buttonPressed(c.button)) << c.button << " on the gamepad";
    frame({padButtonEvent(kPad, c.padButton, false)});
    EXPECT_TRUE(axes.buttonReleased(c.button)) << c.button << " on the gamepad";
}

// Both Shift keys feed "Boost" and share one pad button, so that button is simply tested twice.
INSTANTIATE_TEST_SUITE_P(
    Defaults, DefaultButtons,
    testing::Values(
        //                key                  gamepad button           named button
        DefaultButtonCase{SDL_SCANCODE_SPACE, SDL_CONTROLLER_BUTTON_A, "Handbrake"},
        DefaultButtonCase{SDL_SCANCODE_LSHIFT, SDL_CONTROLLER_BUTTON_B, "Boost"},
        DefaultButtonCase{SDL_SCANCODE_RSHIFT, SDL_CONTROLLER_BUTTON_B, "Boost"},
        DefaultButtonCase{SDL_SCANCODE_M, SDL_CONTROLLER_BUTTON_Y, "Mode"},
        DefaultButtonCase{SDL_SCANCODE_C, SDL_CONTROLLER_BUTTON_X, "Camera"},
        DefaultButtonCase{SDL_SCANCODE_ESCAPE, SDL_CONTROLLER_BUTTON_START, "Pause"}));

TEST_F(BindingsFeederTest, OppositeKeysCancelAndTwinKeysDoNotAdd) {
    // Left and right are both held, so -1 and 1 add up to 0.
    frame({keyEvent(true, SDL_SCANCODE_A), keyEvent(true, SDL_SCANCODE_D)});
    EXPECT_EQ(axes.axis("Horizontal"), 0.0f);
    // D has been down since the previous frame, so D and the right arrow are now held together.
    // The axis must read 1, not 2.
    frame({keyEvent(false, SDL_SCANCODE_A), keyEvent(true, SDL_SCANCODE_RIGHT)});
    EXPECT_EQ(axes.axis("Horizontal"), 1.0f);
    // Releasing one twin must not clear the axis while the other still holds it, so held keys have
    // to be tracked one by one.
    frame({keyEvent(false, SDL_SCANCODE_D)});
    EXPECT_EQ(axes.axis("Horizontal"), 1.0f) << "the arrow is still held";
}

TEST_F(BindingsFeederTest, TapBetweenFramesStillPressesTheButton) {
    // Down and up arrive before a single update. Comparing key states only at frame ends would
    // miss the tap; both edges have to be recorded as the events come in.
    frame({keyEvent(true, SDL_SCANCODE_M), keyEvent(false, SDL_SCANCODE_M)});
    EXPECT_TRUE(axes.buttonPressed("Mode"));
    EXPECT_TRUE(axes.buttonReleased("Mode"));
    EXPECT_FALSE(axes.buttonHeld("Mode"));
}

TEST_F(BindingsFeederTest, KeyRepeatIsNotANewPress) {
    frame({keyEvent(true, SDL_SCANCODE_ESCAPE)});
    // The third argument marks the event as an automatic repeat. Counting repeats as presses would
    // switch pause on and off for as long as Escape is held.
    frame({keyEvent(true, SDL_SCANCODE_ESCAPE, true), keyEvent(true, SDL_SCANCODE_ESCAPE, true)});
    EXPECT_FALSE(axes.buttonPressed("Pause"));
    EXPECT_TRUE(axes.buttonHeld("Pause"));
}

struct RampCase {
    float framesPerSecond;
    SDL_Scancode key;
    const char* axis;
};

class KeyRamps : public BindingsFeederTest, public testing::WithParamInterface<RampCase> {};

// A 0.2 s tap nudges the axis; it is back at centre soon after; held, it goes full.
TEST_P(KeyRamps, TapNudgesHoldGoesFull) {
    const RampCase& c = GetParam();
    const float dt = 1.0f / c.framesPerSecond;
    // 4 frames at 20 fps and 12 at 60. Rounding guards against a product that lands just below the
    // whole number and would lose a frame.
    const int tapFrames = static_cast<int>(std::lround(0.2f * c.framesPerSecond));
    frame({keyEvent(true, c.key)}, dt);
    EXPECT_GT(axes.axis(c.axis), 0.0f) << "moves from the first frame";
    // Starts at 1 because the frame with the key-down already counted as the first of the tap.
    for (int i = 1; i < tapFrames; ++i) {
        frame({}, dt);
    }
    // A rise of 2 per second over 0.2 s gives 0.4 at any frame rate: 4 steps of 0.1 at 20 fps, or
    // 12 steps of about 0.033 at 60.
    EXPECT_NEAR(axes.axis(c.axis), 0.4f, 1e-4f) << "a tap steers a little";
    // One frame of falling at 4 per second leaves about 0.2 at 20 fps and 0.33 at 60, so the axis
    // is still off centre.
    frame({keyEvent(false, c.key)}, dt);
    EXPECT_GT(axes.axis(c.axis), 0.0f) << "falls back, does not snap";
    // The whole way back from 0.4 takes 0.1 s, so these frames are more than enough. The exact 0
    // afterwards shows that the fall stops at centre and does not overshoot.
    for (int i = 0; i < tapFrames; ++i) {
        frame({}, dt);
    }
    EXPECT_EQ(axes.axis(c.axis), 0.0f) << "back at centre";

    frame({keyEvent(true, c.key)}, dt);
    // Together with the key-down frame this makes 10 frames at 20 fps or 30 at 60, just the half
    // second a rise of 2 per second needs. A slower rise rate would fail here.
    for (int i = 1; i < static_cast<int>(0.5f * c.framesPerSecond); ++i) {
        frame({}, dt);
    }
    EXPECT_EQ(axes.axis(c.axis), 1.0f) << "held half a second: full";
}

INSTANTIATE_TEST_SUITE_P(Defaults, KeyRamps,
                         testing::Values(
                             //       fps    key              axis
                             RampCase{20.0f, SDL_SCANCODE_D, "Horizontal"},
                             RampCase{60.0f, SDL_SCANCODE_D, "Horizontal"},
                             RampCase{60.0f, SDL_SCANCODE_W, "ExcavatorMovingVertical"},
                             RampCase{20.0f, SDL_SCANCODE_E, "CraneHorizontal"}));

TEST_F(BindingsFeederTest, TurningToTheOtherSideFallsThroughCentreFirst) {
    frame({keyEvent(true, SDL_SCANCODE_D)});
    // The axis starts at 1 and falls by 4 per second: 1 - 0.1 * 4 = 0.6. The rise rate of 2 would
    // have left 0.8.
    frame({keyEvent(false, SDL_SCANCODE_D), keyEvent(true, SDL_SCANCODE_A)}, 0.1f);
    EXPECT_NEAR(axes.axis("Horizontal"), 0.6f, 1e-4f) << "back at the fall rate";
    // The remaining 0.6 takes 0.15 s at the fall rate, so this frame ends at centre.
    frame({}, 0.15f);
    EXPECT_EQ(axes.axis("Horizontal"), 0.0f) << "stops at centre";
    // From centre the slower rise rate applies to the other side: 0.1 * 2 = 0.2 to the left.
    frame({}, 0.1f);
    EXPECT_NEAR(axes.axis("Horizontal"), -0.2f, 1e-4f) << "then rises to the left";
}

// Levers answer only at exactly 0 or 1, so their keys and pad buttons never ramp.
TEST_F(BindingsFeederTest, LeverKeysAndButtonsSetTheirEndAtOnce) {
    struct Case {
        SDL_Event press;
        SDL_Event release;
        const char* axis;
        float expected;
    };
    const Case cases[] = {
        // press                                              release   axis      value
        {keyEvent(true, SDL_SCANCODE_I), keyEvent(false, SDL_SCANCODE_I), "Lever1", 1.0f},
        {keyEvent(true, SDL_SCANCODE_L), keyEvent(false, SDL_SCANCODE_L), "Lever2", -1.0f},
        {padButtonEvent(kPad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true),
         padButtonEvent(kPad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false), "Lever3", -1.0f},
        {padButtonEvent(kPad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true),
         padButtonEvent(kPad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false), "Lever4", 1.0f},
    };
    for (const Case& c : cases) {
        // The frame is kept short on purpose. In 1/60 s a ramp of 2 per second would reach only
        // about 0.033, so a full value proves that there is no ramp.
        frame({c.press}, 1.0f / 60.0f);
        EXPECT_EQ(axes.axis(c.axis), c.expected) << c.axis;
        // The same short frame shows that the lever also drops to 0 without a fall.
        frame({c.release}, 1.0f / 60.0f);
        EXPECT_EQ(axes.axis(c.axis), 0.0f) << c.axis;
    }
}

TEST_F(BindingsFeederTest, PadButtonsRampOnTopOfTheStick) {
    InputBindings b;
    // Only a stick and one pad button feed this axis, and its rates differ from those the default
    // bindings show, so the numbers below come from this axis's own settings.
    InputBindings::Axis swing{
        "Swing", {}, {}, {{SDL_CONTROLLER_AXIS_LEFTX, 1.0f}}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
        {}};
    swing.riseRate = 1.0f;
    swing.fallRate = 2.0f;
    b.axes = {swing};
    feeder.setBindings(b);
    // Past a dead zone of 0.15 the rest is stretched to the full range: (0.575 - 0.15) / 0.85 =
    // 0.5. A ramp of 1 per second would have reached only 0.1 in this frame.
    frame({padAxisEvent(kPad, SDL_CONTROLLER_AXIS_LEFTX, fraction(-0.575f))}, 0.1f);
    EXPECT_NEAR(axes.axis("Swing"), -0.5f, 1e-4f) << "the stick itself is not slowed";
    // The button's part rises by 0.2 * 1 = 0.2 and is added to the stick, which keeps its last
    // value without a new event: -0.5 + 0.2 = -0.3.
    frame({padButtonEvent(kPad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true)}, 0.2f);
    EXPECT_NEAR(axes.axis("Swing"), -0.3f, 1e-4f) << "the button adds its ramp";
    // The button's part falls from 0.2 by 0.05 * 2 = 0.1, which leaves -0.5 + 0.1 = -0.4.
    frame({padButtonEvent(kPad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false)}, 0.05f);
    EXPECT_NEAR(axes.axis("Swing"), -0.4f, 1e-4f) << "and takes it back at its fall rate";
}

struct StickCase {
    const char* what;
    SDL_GameControllerAxis stick;
    Sint16 raw;
    const char* axis;
    float expected;
};

class GamepadSticks : public BindingsFeederTest, public testing::WithParamInterface<StickCase> {};

TEST_P(GamepadSticks, DeadZoneAndScaleApply) {
    const StickCase& c = GetParam();
    // No ramp time matters here, as a stick sets its value directly; what is measured is the dead
    // zone, the stretch and the sign.
    frame({padAxisEvent(kPad, c.stick, c.raw)});
    EXPECT_NEAR(axes.axis(c.axis), c.expected, 1e-4f) << c.what;
}

// SDL counts stick Y as positive downwards, so up arrives as -32768 and has to be turned round to
// give 1. The left trigger's raw value is positive as well, yet it has to pull "Vertical" below
// zero. A raw 0.14 stays inside the dead zone of 0.15.
INSTANTIATE_TEST_SUITE_P(
    Defaults, GamepadSticks,
    testing::Values(
        //        what                        stick                     raw  axis  expected
        StickCase{"stick up drives forward", SDL_CONTROLLER_AXIS_LEFTY, -32768, "Vertical", 1.0f},
        StickCase{"stick down reverses", SDL_CONTROLLER_AXIS_LEFTY, 32767,
                  "ExcavatorMovingVertical", -1.0f},
        StickCase{"inside the dead zone", SDL_CONTROLLER_AXIS_LEFTX, fraction(0.14f), "Horizontal",
                  0.0f},
        StickCase{"past the dead zone is stretched", SDL_CONTROLLER_AXIS_LEFTX, fraction(0.575f),
                  "ExcavatorMovingHorizontal", 0.5f},
        StickCase{"right stick slews", SDL_CONTROLLER_AXIS_RIGHTX, fraction(-1.0f),
                  "CraneTowerHorizontal", -1.0f},
        StickCase{"right stick works lever 1", SDL_CONTROLLER_AXIS_RIGHTY, fraction(-1.0f),
                  "Lever1", 1.0f},
        StickCase{"right trigger is throttle", SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, "Vertical",
                  1.0f},
        StickCase{"left trigger is brake", SDL_CONTROLLER_AXIS_TRIGGERLEFT, fraction(0.575f),
                  "Vertical", -0.5f}));

TEST_F(BindingsFeederTest, BothTriggersCancel) {
    // Inputs of one pad on the same axis are summed, 1 - 1 = 0, unlike keyboard against pad, where
    // the larger one wins.
    frame({padAxisEvent(kPad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767),
           padAxisEvent(kPad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767)});
    EXPECT_EQ(axes.axis("Vertical"), 0.0f);
}

TEST_F(BindingsFeederTest, PadButtonsDriveLevers) {
    // Two buttons in one frame act on different levers. They are the counterparts of the shoulder
    // and D-pad buttons in the lever test above, so both directions get covered.
    frame({padButtonEvent(kPad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, true),
           padButtonEvent(kPad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true)});
    EXPECT_EQ(axes.axis("Lever2"), -1.0f);
    EXPECT_EQ(axes.axis("Lever3"), 1.0f);
}

TEST_F(BindingsFeederTest, KeyboardAndPadCombineByLargestMagnitude) {
    frame({padAxisEvent(kPad, SDL_CONTROLLER_AXIS_LEFTY, fraction(-0.575f))});
    EXPECT_NEAR(axes.axis("Vertical"), 0.5f, 1e-4f);
    // The stick gives 0.5 and the key -1. The stronger one wins outright; adding them would give
    // -0.5.
    frame({keyEvent(true, SDL_SCANCODE_S)});
    EXPECT_EQ(axes.axis("Vertical"), -1.0f);
    // SDL sends an axis event only when the stick moves, so its last position has to be remembered
    // for it to take over again.
    frame({keyEvent(false, SDL_SCANCODE_S)});
    EXPECT_NEAR(axes.axis("Vertical"), 0.5f, 1e-4f) << "the stick is still pushed";
}

TEST_F(BindingsFeederTest, OnScreenStickSurvivesKeyRelease) {
    // A second source beside the fixture's feeder. Values are kept per feeder, so neither can
    // overwrite the other's.
    const InputFeederId screenStick = axes.addFeeder();
    axes.setAxis(screenStick, "ExcavatorHorizontal", 0.3f);
    frame({keyEvent(true, SDL_SCANCODE_Q)});
    EXPECT_EQ(axes.axis("ExcavatorHorizontal"), -1.0f);
    // Letting go of Q takes back only what the bindings feeder had set; the 0.3 from the other
    // source shows through again.
    frame({keyEvent(false, SDL_SCANCODE_Q)});
    EXPECT_FLOAT_EQ(axes.axis("ExcavatorHorizontal"), 0.3f);
}

TEST_F(BindingsFeederTest, TwoPadsTheStrongerWins) {
    // The pads' readings are kept apart by joystick id: 0.5 on one against -1 on the other gives
    // -1, where a sum would give -0.5.
    frame({padAxisEvent(1, SDL_CONTROLLER_AXIS_LEFTX, fraction(0.575f)),
           padAxisEvent(2, SDL_CONTROLLER_AXIS_LEFTX, fraction(-1.0f))});
    EXPECT_EQ(axes.axis("Horizontal"), -1.0f);
}

TEST_F(BindingsFeederTest, UnpluggedPadLetsGo) {
    frame({padAxisEvent(kPad, SDL_CONTROLLER_AXIS_LEFTX, 32767),
           padButtonEvent(kPad, SDL_CONTROLLER_BUTTON_A, true)});
    ASSERT_EQ(axes.axis("Horizontal"), 1.0f);
    // A pad that is gone sends no centring or button-up events, so its removal has to clear the
    // stick and also report the release edge.
    frame({test::padRemovedEvent(kPad)});
    EXPECT_EQ(axes.axis("Horizontal"), 0.0f);
    EXPECT_FALSE(axes.buttonHeld("Handbrake"));
    EXPECT_TRUE(axes.buttonReleased("Handbrake"));
}

TEST_F(BindingsFeederTest, LosingFocusReleasesKeysAndSticks) {
    frame({keyEvent(true, SDL_SCANCODE_W), keyEvent(true, SDL_SCANCODE_SPACE),
           padAxisEvent(kPad, SDL_CONTROLLER_AXIS_RIGHTX, 32767)});
    // "CraneHorizontal" stands for the pad's right stick and "Vertical" for a key, so both kinds
    // of input have to be dropped.
    frame({test::windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_EQ(axes.axis("Vertical"), 0.0f) << "no key-up will come for W";
    EXPECT_EQ(axes.axis("CraneHorizontal"), 0.0f);
    EXPECT_TRUE(axes.buttonReleased("Handbrake"));
}

TEST_F(BindingsFeederTest, NewBindingsDropWhatTheOldOnesFed) {
    frame({keyEvent(true, SDL_SCANCODE_W), keyEvent(true, SDL_SCANCODE_SPACE)});
    InputBindings onlyBoost;
    // W changes its role from driving "Vertical" to pressing "Boost", and it stays down during the
    // swap.
    onlyBoost.buttons = {InputBindings::Button{"Boost", {SDL_SCANCODE_W}, {}}};
    feeder.setBindings(onlyBoost);
    // Called directly, without events or a new frame, so "Boost" can come only from W's remembered
    // state. "Vertical" is no longer bound, and without being cleared it would stay at 1.
    feeder.update(kSettled);
    EXPECT_EQ(axes.axis("Vertical"), 0.0f);
    EXPECT_FALSE(axes.buttonHeld("Handbrake"));
    EXPECT_TRUE(axes.buttonHeld("Boost")) << "W is held and is now the boost key";
}

TEST_F(BindingsFeederTest, MalformedEventsAreIgnored) {
    SDL_Event badKey = keyEvent(true, SDL_SCANCODE_W);
    // Past the end of SDL's scancode range; used unchecked as an index into a key table, it would
    // reach beyond the table.
    badKey.key.keysym.scancode = static_cast<SDL_Scancode>(SDL_NUM_SCANCODES + 5);
    SDL_Event badAxis = padAxisEvent(kPad, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    // The field is a single byte, so 200 fits, but it lies beyond the last controller axis; the
    // same goes for button 250 below.
    badAxis.caxis.axis = 200;
    SDL_Event badButton = padButtonEvent(kPad, SDL_CONTROLLER_BUTTON_A, true);
    badButton.cbutton.button = 250;
    // Before they were altered, the pad events would have given 1 on "Horizontal" and pressed
    // "Handbrake", so these checks show that a bad number is not taken for a neighbouring valid
    // one.
    frame({badKey, badAxis, badButton});
    EXPECT_EQ(axes.axis("Horizontal"), 0.0f);
    EXPECT_FALSE(axes.buttonHeld("Handbrake"));
}

}  // namespace
}  // namespace gw
