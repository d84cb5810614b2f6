// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/input/InputAxes.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace gw {
namespace {

// A name needs no registration before it is read: an axis without a contribution gives 0, and a
// button without a holder gives false for held, pressed and released alike.
TEST(InputAxes, UnknownNamesReadAsRest) {
    InputAxes axes;
    EXPECT_EQ(axes.axis("NobodyFeedsThis"), 0.0f);
    EXPECT_FALSE(axes.buttonHeld("NobodyFeedsThis"));
    EXPECT_FALSE(axes.buttonPressed("NobodyFeedsThis"));
    EXPECT_FALSE(axes.buttonReleased("NobodyFeedsThis"));
}

TEST(InputAxes, NamesAreCaseSensitive) {
    InputAxes axes;
    // Without a feeder id, the write counts as code's own contribution, so no feeder has to be
    // added first.
    axes.setAxis("Vertical", 1.0f);
    EXPECT_EQ(axes.axis("vertical"), 0.0f) << "scenes name axes exactly";
}

struct CombinationCase {
    const char* what;
    std::vector<float> contributions;  // one per feeder, in the order the feeders were added
    float expected;
};

class InputAxesCombination : public testing::TestWithParam<CombinationCase> {};

// The result is one winner limited to -1..1, never a sum. For {0.3, -0.8} the magnitudes 0.3 and
// 0.8 compete, and the winner keeps its sign: -0.8.
TEST_P(InputAxesCombination, LargestMagnitudeWinsClamped) {
    const CombinationCase& c = GetParam();
    InputAxes axes;
    for (float value : c.contributions) {
        // Each value gets a feeder of its own. Through a single id, every write would replace the
        // one before and nothing would be left to combine.
        axes.setAxis(axes.addFeeder(), "Axis", value);
    }
    EXPECT_FLOAT_EQ(axes.axis("Axis"), c.expected) << c.what;
}

// NaN compares false with every number, so a plain "larger than" test cannot rank it; the rows
// using it pin that it counts as 0.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Order within a row matters for ties: {0.6, -0.6} expects 0.6 because that feeder was added
// first.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputAxesCombination,
    testing::Values(
        //              what                                 contributions        expected
        CombinationCase{"a resting stick does not dampen a key", {1.0f, 0.0f}, 1.0f},
        CombinationCase{"the stronger push wins, sign kept", {0.3f, -0.8f}, -0.8f},
        CombinationCase{"same direction is not summed", {0.5f, 0.5f}, 0.5f},
        CombinationCase{"too large is clamped", {2.5f}, 1.0f},
        CombinationCase{"too small is clamped", {-3.0f}, -1.0f},
        CombinationCase{"clamped values still compete", {-7.0f, 0.9f}, -1.0f},
        CombinationCase{"a tie goes to the earlier feeder", {0.6f, -0.6f}, 0.6f},
        CombinationCase{"NaN counts as rest", {kNaN}, 0.0f},
        CombinationCase{"NaN does not hide another feeder", {kNaN, 0.2f}, 0.2f},
        CombinationCase{"infinity is clamped", {-std::numeric_limits<float>::infinity()}, -1.0f}));

TEST(InputAxes, EachFeederReleasesOnlyItsOwnContribution) {
    InputAxes axes;
    const InputFeederId keyboard = axes.addFeeder();
    const InputFeederId stick = axes.addFeeder();
    axes.setAxis(keyboard, "Horizontal", 1.0f);
    axes.setAxis(stick, "Horizontal", -0.4f);
    ASSERT_EQ(axes.axis("Horizontal"), 1.0f);

    // The stick's -0.4 was kept while it was losing to 1.0, so it takes over without being written
    // again.
    axes.releaseAxis(keyboard, "Horizontal");
    EXPECT_FLOAT_EQ(axes.axis("Horizontal"), -0.4f) << "the stick is still pushed";

    // 0.1 is weaker than -0.4, so a leftover old value would still win here and show up.
    axes.setAxis(stick, "Horizontal", 0.1f);
    EXPECT_FLOAT_EQ(axes.axis("Horizontal"), 0.1f) << "a feeder's new value replaces its old one";

    axes.releaseAxis(stick, "Horizontal");
    EXPECT_EQ(axes.axis("Horizontal"), 0.0f);
    axes.releaseAxis(stick, "NeverSet");
    EXPECT_EQ(axes.axis("NeverSet"), 0.0f);
}

TEST(InputAxes, ReleasingAFeederDropsAllItsAxesAndButtons) {
    InputAxes axes;
    const InputFeederId pad = axes.addFeeder();
    axes.setAxis(pad, "Vertical", 0.7f);
    axes.setAxis(pad, "Lever1", -1.0f);
    axes.setButton(pad, "Mode", true);
    // Hidden behind the pad's 0.7 until the pad is released.
    axes.setAxis("Vertical", 0.2f);

    // The pad was the only holder of "Mode", so dropping it also raises the released edge in this
    // frame.
    axes.releaseFeeder(pad);
    EXPECT_FLOAT_EQ(axes.axis("Vertical"), 0.2f) << "code's contribution stays";
    EXPECT_EQ(axes.axis("Lever1"), 0.0f);
    EXPECT_FALSE(axes.buttonHeld("Mode"));
    EXPECT_TRUE(axes.buttonReleased("Mode"));
}

TEST(InputAxes, CodeSetsAndReleasesAxesAndButtons) {
    InputAxes axes;
    axes.setAxis("CraneHorizontal", -0.5f);
    axes.setButton("Pause", true);
    EXPECT_FLOAT_EQ(axes.axis("CraneHorizontal"), -0.5f);
    EXPECT_TRUE(axes.buttonHeld("Pause"));
    axes.releaseAxis("CraneHorizontal");
    axes.setButton("Pause", false);
    EXPECT_EQ(axes.axis("CraneHorizontal"), 0.0f);
    EXPECT_FALSE(axes.buttonHeld("Pause"));
}

// If two feeders shared an id, or one had codeFeeder's, releasing one would drop the other's
// contributions too.
TEST(InputAxes, FeederIdsAreNeverShared) {
    InputAxes axes;
    const InputFeederId a = axes.addFeeder();
    const InputFeederId b = axes.addFeeder();
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(a == InputAxes::codeFeeder);
    EXPECT_FALSE(b == InputAxes::codeFeeder);
}

class InputAxesButtons : public testing::Test {
protected:
    // Members are initialised in declaration order, so axes must stay above the two ids that call
    // addFeeder on it.
    InputAxes axes;
    InputFeederId keyboard = axes.addFeeder();
    InputFeederId screen = axes.addFeeder();

    void expectButton(bool held, bool pressed, bool released, const char* when) {
        EXPECT_EQ(axes.buttonHeld("Mode"), held) << when;
        EXPECT_EQ(axes.buttonPressed("Mode"), pressed) << when;
        EXPECT_EQ(axes.buttonReleased("Mode"), released) << when;
    }
};

TEST_F(InputAxesButtons, EdgesLastOneFrame) {
    axes.setButton(keyboard, "Mode", true);
    expectButton(true, true, false, "frame of the press");
    axes.beginFrame();
    expectButton(true, false, false, "next frame, still held");
    axes.setButton(keyboard, "Mode", false);
    expectButton(false, false, true, "frame of the release");
    axes.beginFrame();
    expectButton(false, false, false, "after the release");
}

// No beginFrame comes between the two writes, so both edges stand although held is already false
// again. Code that polls only held would miss such a tap.
TEST_F(InputAxesButtons, TapWithinOneFrameReportsBothEdges) {
    axes.setButton(keyboard, "Mode", true);
    axes.setButton(keyboard, "Mode", false);
    expectButton(false, true, true, "press and release between two frames");
}

TEST_F(InputAxesButtons, HeldWhileAnyFeederHolds) {
    axes.setButton(keyboard, "Mode", true);
    // Clears the keyboard's press edge, so a pressed edge seen below could only come from the
    // screen's write.
    axes.beginFrame();
    axes.setButton(screen, "Mode", true);
    expectButton(true, false, false, "a second holder is no new press");
    axes.setButton(keyboard, "Mode", false);
    expectButton(true, false, false, "the screen still holds it");
    axes.setButton(screen, "Mode", false);
    expectButton(false, false, true, "last holder let go");
}

// Holds are kept per feeder, not counted per call: two writes of true are undone by one false.
TEST_F(InputAxesButtons, RepeatedHoldFromOneFeederIsOneHold) {
    axes.setButton(keyboard, "Mode", true);
    axes.setButton(keyboard, "Mode", true);
    axes.beginFrame();
    axes.setButton(keyboard, "Mode", false);
    expectButton(false, false, true, "one release ends it");
}

}  // namespace
}  // namespace gw
