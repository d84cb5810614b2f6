// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/AxisLever.h"

#include <gtest/gtest.h>

#include "UITestWorld.h"
#include "platform/ui/Scrollbar.h"

namespace gw::test {
namespace {

// A vertical lever resting in its middle, worked by the axis "Lever1" and by fingers.
class AxisLeverTest : public UITestWorld {
protected:
    // The lever covers x 500 to 540 and y 100 to 300, so a touch at {520, 200} meets its middle.
    AxisLeverTest() {
        SceneObject& screen = canvas("WorkScreen");
        leverObject = &panel(screen, "Lever", {500, 100}, {40, 200});
        lever = &leverObject->addComponent<Scrollbar>();
        lever->direction = Scrollbar::Direction::BottomToTop;
        lever->setHandleSize(0.0f);
        lever->setValue(0.5f);
        leverObject->addComponent<AxisLever>().axis = "Lever1";
    }
    SceneObject* leverObject = nullptr;
    Scrollbar* lever = nullptr;
};

struct AxisCase {
    float axis;   // the key or pad deflection
    float lever;  // where the lever stands while it is held
};

class AxisLeverPush : public AxisLeverTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(AxisLeverPush, StandsAtTheEndWhilePushedAndSpringsBackWhenLetGo) {
    axes->setAxis("Lever1", GetParam().axis);
    // Several frames with the axis held show that the lever stays at its end instead of springing
    // back after the first.
    step(3);
    EXPECT_EQ(lever->value(), GetParam().lever) << "the machines act only on exact ends";
    axes->setAxis("Lever1", 0.0f);
    step();
    EXPECT_EQ(lever->value(), 0.5f);
}

// The pairs 0.6 and 0.5 sit on either side of the threshold: 0.6 drives the lever fully to 1,
// while exactly 0.5 leaves it at rest. Nothing in between is produced.
INSTANTIATE_TEST_SUITE_P(Deflections, AxisLeverPush,
                         ::testing::Values(
                             // axis, lever
                             AxisCase{1.0f, 1.0f}, AxisCase{-1.0f, 0.0f}, AxisCase{0.6f, 1.0f},
                             AxisCase{-0.6f, 0.0f}, AxisCase{0.5f, 0.5f}, AxisCase{-0.3f, 0.5f}));

TEST_F(AxisLeverTest, LeavesALeverItDidNotPushWhereTheFingerPutIt) {
    pointer->touchDown(1, {520, 200});
    step();
    pointer->touchMove(1, {520, 0});
    step();
    ASSERT_EQ(lever->value(), 1.0f);
    // Pushed by the keys, the lever would go to 0, so a value still at 1 shows that the axis was
    // ignored.
    axes->setAxis("Lever1", -1.0f);
    step();
    EXPECT_EQ(lever->value(), 1.0f) << "a finger holding the lever wins over the keys";
    pointer->touchUp(1, {520, 0});
    // The axis is centred before the next step. Otherwise a frame would see a free lever with the
    // axis deflected, push it, and later reset it to 0.5.
    axes->setAxis("Lever1", 0.0f);
    step(2);
    EXPECT_EQ(lever->value(), 1.0f) << "the axis never pushed it, so it does not reset it";
}

TEST_F(AxisLeverTest, HidingThePushedLeverReturnsItToTheMiddle) {
    axes->setAxis("Lever1", 1.0f);
    step();
    ASSERT_EQ(lever->value(), 1.0f);
    // No step follows, so the reset has to happen inside setEnabled itself.
    leverObject->getComponent<AxisLever>()->setEnabled(false);
    EXPECT_EQ(lever->value(), 0.5f) << "a hidden screen leaves no lever pushed";
}

}  // namespace
}  // namespace gw::test
