// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/anim/ValueAnimator.h"
#include "platform/core/Math.h"
#include "support/TestWorld.h"

namespace {

using gw::ValueAnimator;
using gw::test::TestWorld;

// A 1 s animation ends on frame 50 and a 0.5 s one on frame 25, so a test can name the exact frame
// on which a value must land.
constexpr float kFrame = 0.02f;  // s; whole frames add up to the durations below exactly

float yaw(const gw::Node& node) {
    return node.localEulerAngles().y;
}

TEST(ValueAnimator, MovesEasedAndLandsOnTheTargetAtTheEnd) {
    TestWorld w;
    gw::SceneObject& o = w.spawn();
    // of() returns the object's own animator, and later calls give the same one. The reference can
    // therefore be kept across frames and across new animations.
    ValueAnimator& animator = ValueAnimator::of(o);
    animator.moveLocal({10.0f, 0.0f, 0.0f}, 1.0f);

    float last = 0.0f;
    // Stops one frame short of the 50 that make up the second. At t = 0.98 the eased value is 1 -
    // 0.02 * 0.02 = 0.9996, so x is about 9.996: close, but still below 10.
    for (int i = 0; i < 49; ++i) {
        w.frame(kFrame);
        const float x = o.node().localPosition().x;
        EXPECT_GT(x, last) << "frame " << i << ": keeps moving towards the target";
        EXPECT_LT(x, 10.0f) << "frame " << i << ": not there before the time is up";
        last = x;
    }
    EXPECT_GT(last, 9.9f) << "an ease-out is nearly there by the last frame";
    w.frame(kFrame);
    // Compared exactly: the last frame has to set the target itself, with no rounding left over
    // from the interpolation.
    EXPECT_EQ(o.node().localPosition(), glm::vec3(10.0f, 0.0f, 0.0f));
    EXPECT_FALSE(animator.moving());
    w.frames(3);
    EXPECT_EQ(o.node().localPosition(), glm::vec3(10.0f, 0.0f, 0.0f)) << "and stays";
}

// The curve is 1 - (1 - t)^2: t = 0.25 gives 1 - 0.5625 = 0.4375, and t = 0.5 gives 0.75. Times
// outside 0 to 1 are held at the ends, so a late frame cannot overshoot the target.
TEST(ValueAnimator, EaseOutStartsFastAndSettles) {
    // t, eased
    const struct {
        float t, eased;
    } cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.4375f},
                 {0.5f, 0.75f}, {1.0f, 1.0f}, {2.0f, 1.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ValueAnimator::ease(c.t), c.eased) << "t = " << c.t;
}

TEST(ValueAnimator, RotatesTheShortWayRound) {
    // Yaw 350 to yaw 10 is 20 degrees through 0, never the 340 through 180.
    TestWorld w;
    gw::SceneObject& o = w.spawn();
    o.node().setLocalEulerAngles({0.0f, 350.0f, 0.0f});
    ValueAnimator::of(o).rotateLocal(gw::eulerToQuat({0.0f, 10.0f, 0.0f}), 1.0f);
    for (int i = 0; i < 50; ++i) {
        w.frame(kFrame);
        const float y = yaw(o.node());
        // Yaw wraps at 360, so the short arc shows up as two bands, one from 350 upwards and one
        // from 0 to 10. The 0.01 allows for rounding at either end.
        EXPECT_TRUE(y >= 349.99f || y <= 10.01f) << "frame " << i << ": yaw " << y;
    }
    EXPECT_LT(gw::angleBetween(o.node().localRotation(), gw::eulerToQuat({0, 10, 0})), 0.01f);
}

TEST(ValueAnimator, ANewAnimationReplacesTheRunningOneFromWhereTheValueIs) {
    TestWorld w;
    gw::SceneObject& o = w.spawn();
    ValueAnimator& animator = ValueAnimator::of(o);
    animator.moveLocal({10.0f, 0.0f, 0.0f}, 1.0f);
    // Half the time covers three quarters of the way, so x is about 7.5 when the second move
    // begins.
    w.run(0.5f);
    const glm::vec3 reached = o.node().localPosition();
    ASSERT_GT(reached.x, 1.0f);

    animator.moveLocal({0.0f, 4.0f, 0.0f}, 1.0f);
    w.frame(kFrame);
    EXPECT_LT(o.node().localPosition().x, reached.x) << "the first target is forgotten";
    // One frame into the new move, ease(0.02) = 0.0396 takes about 0.3 off x. Starting again from
    // the origin would put it near 0 instead, far outside the tolerance.
    EXPECT_NEAR(o.node().localPosition().x, reached.x, 0.5f) << "no jump back to the start";
    w.run(1.0f);
    EXPECT_EQ(o.node().localPosition(), glm::vec3(0.0f, 4.0f, 0.0f));
}

// Position and rotation are animated independently: a new call replaces only a running animation
// of its own kind, so the rotation leaves the move alone.
TEST(ValueAnimator, PositionAndRotationRunSideBySide) {
    TestWorld w;
    gw::SceneObject& o = w.spawn();
    ValueAnimator& animator = ValueAnimator::of(o);
    animator.moveLocal({0.0f, 2.0f, 0.0f}, 0.5f);
    animator.rotateLocal(gw::eulerToQuat({0.0f, 90.0f, 0.0f}), 0.5f);
    w.run(0.5f);
    EXPECT_EQ(o.node().localPosition(), glm::vec3(0.0f, 2.0f, 0.0f));
    EXPECT_NEAR(yaw(o.node()), 90.0f, 0.01f);
}

TEST(ValueAnimator, PauseHoldsAndZeroTimeSetsAtOnce) {
    TestWorld w;
    gw::SceneObject& o = w.spawn();
    ValueAnimator& animator = ValueAnimator::of(o);
    animator.moveLocal({1.0f, 0.0f, 0.0f}, 0.5f);
    w->setTimeScale(0.0f);
    w.frames(30);
    EXPECT_EQ(o.node().localPosition(), glm::vec3(0.0f)) << "paused time does not count";
    EXPECT_TRUE(animator.moving());
    w->setTimeScale(1.0f);
    // The whole 0.5 s is still to run after the pause, because frames at time scale 0 added
    // nothing to the elapsed time.
    w.run(0.5f);
    EXPECT_EQ(o.node().localPosition(), glm::vec3(1.0f, 0.0f, 0.0f));

    // With no duration the value is set inside the call and nothing is left running, which also
    // avoids dividing by a zero duration.
    animator.moveLocal({3.0f, 0.0f, 0.0f}, 0.0f);
    EXPECT_EQ(o.node().localPosition(), glm::vec3(3.0f, 0.0f, 0.0f)) << "no frame needed";
    EXPECT_FALSE(animator.moving());
}

TEST(ValueAnimator, SwitchingTheObjectOffDropsItsAnimations) {
    TestWorld w;
    gw::SceneObject& o = w.spawn();
    ValueAnimator& animator = ValueAnimator::of(o);
    animator.moveLocal({1.0f, 0.0f, 0.0f}, 0.5f);
    w.frame(kFrame);
    const glm::vec3 held = o.node().localPosition();
    // Off and on again with no frame in between, so the animation has to be dropped at the moment
    // of switching off. The value stays where the one frame had taken it, neither finished nor put
    // back.
    o.setActive(false);
    o.setActive(true);
    w.run(1.0f);
    EXPECT_EQ(o.node().localPosition(), held);
    EXPECT_EQ(&ValueAnimator::of(o), &animator) << "one animator per object";
}

// Starts a short move one step further every frame, as the machine controllers do.
class StepEveryFrame : public gw::Component {
public:
    // Asks for the animator at start, so that it is already on the object when the first onFrame()
    // restarts the move.
    void onStart() override { ValueAnimator::of(object()); }
    void onFrame() override {
        ValueAnimator::of(object()).moveLocal(node().localPosition() + glm::vec3(1, 0, 0), 0.1f);
    }
};

// Restarting resets the elapsed time, so a move that waited a frame before its first step would
// never get anywhere here. Each restart begins at the current position, which is why the gain is
// measured against the previous frame.
TEST(ValueAnimator, AnAnimationRestartedEveryFrameStillMovesEveryFrame) {
    TestWorld w;
    gw::SceneObject& o = w.spawn();
    o.addComponent<StepEveryFrame>();
    float last = 0.0f;
    for (int i = 0; i < 5; ++i) {
        w.frame(kFrame);
        const float x = o.node().localPosition().x;
        // Each frame covers a fifth of the 0.1 s: ease(0.2) = 0.36 of the one-unit step.
        EXPECT_NEAR(x - last, 0.36f, 1e-4f) << "frame " << i;
        last = x;
    }
}

}  // namespace
