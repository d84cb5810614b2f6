// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/Stick.h"

#include <gtest/gtest.h>

#include "UITestWorld.h"
#include "support/Tolerance.h"

namespace gw::test {
namespace {

// A stick of 200 x 200 reference px centred at (300, 400), with a knob at its centre.
class StickTest : public UITestWorld {
protected:
    // The knob is anchored to the middle of the base but rests at (1, 2), not at zero, so the
    // tests can tell a return to the rest position from a reset to the origin.
    StickTest() {
        SceneObject& root = canvas();
        SceneObject& base = panel(root, "Stick", {200, 300}, {200, 200});
        stick = &base.addComponent<Stick>();
        stick->horizontalAxis = "ExcavatorMovingHorizontal";
        stick->verticalAxis = "ExcavatorMovingVertical";
        SceneObject& knobObject = box(base, "Knob", {0, 0}, {60, 60});
        knob = knobObject.getComponent<UIRect>();
        knob->anchorMin = knob->anchorMax = knob->pivot = glm::vec2(0.5f);
        knob->position = {1.0f, 2.0f};
        stick->knob = knob;
    }
    glm::vec2 axesRead() const {
        return {axes->axis("ExcavatorMovingHorizontal"), axes->axis("ExcavatorMovingVertical")};
    }

    Stick* stick = nullptr;
    UIRect* knob = nullptr;
};

// The offset from the stick's centre is divided by its 100 px radius and y is flipped, so 50 px
// right reads (0.5, 0). At (500, 200) the raw result is (2, 2), which is cut to length 1:
// sqrt(0.5) on each axis.
TEST_F(StickTest, DrivesItsAxesFromThePointersOffset) {
    struct Case {
        glm::vec2 screen;
        glm::vec2 pointer;  // dragged to from the centre, in reference px
        glm::vec2 axes;
    };
    const float d = std::sqrt(0.5f);
    const Case cases[] = {
        // window, pointer, expected axes (up positive)
        {{1280, 720}, {300, 400}, {0, 0}},    {{1280, 720}, {350, 400}, {0.5f, 0}},
        {{1280, 720}, {300, 350}, {0, 0.5f}},  // above the centre: up
        {{1280, 720}, {300, 500}, {0, -1}},    // the bottom edge
        {{1280, 720}, {700, 400}, {1, 0}},     // far outside: clamped
        {{1280, 720}, {500, 200}, {d, d}},     // diagonal: length 1 at most
        {{800, 480}, {350, 400}, {0.5f, 0}},   // same layout on a smaller window
    };
    for (const Case& c : cases) {
        setScreen(c.screen);
        // Turns reference px into window px by height. At 800 x 480 the scale is 2/3, so the
        // centre (300, 400) is touched at (200, 266.7) and the same 50 reference px must still
        // read 0.5.
        const float scale = c.screen.y / 720.0f;
        const glm::vec2 at = c.pointer * scale;
        pointer->touchDown(1, glm::vec2(300, 400) * scale);
        step();
        pointer->touchMove(1, at);
        step();
        EXPECT_TRUE(near(axesRead(), c.axes, 1e-5f)) << "dragged to " << c.pointer;
        EXPECT_TRUE(near(stick->deflection(), c.axes, 1e-5f)) << "deflection";
        pointer->touchUp(1, at);
        step();
    }
}

TEST_F(StickTest, FollowsADragAndSpringsBackOnRelease) {
    pointer->touchDown(1, {300, 400});
    step();
    pointer->touchMove(1, {350, 450});
    step();
    EXPECT_TRUE(near(axesRead(), {0.5f, -0.5f}, 1e-5f)) << "dragged right and down";
    // The knob moves by the pointer's offset on top of its rest position, in layout coordinates,
    // where y grows downwards; only the axes have up as positive.
    EXPECT_TRUE(near(knob->position, glm::vec2(1.0f, 2.0f) + glm::vec2(50.0f, 50.0f), 1e-5f))
        << "knob follows";
    pointer->touchUp(1, {350, 450});
    step();
    EXPECT_TRUE(near(axesRead(), {0, 0}, 1e-5f)) << "released";
    EXPECT_TRUE(near(knob->position, {1.0f, 2.0f}, 1e-5f)) << "knob back at rest";
}

TEST_F(StickTest, SwitchedOffWhileHeldSpringsBack) {
    pointer->touchDown(1, {390, 400});
    step();
    // No step follows, so the axes must be cleared and the pointer let go while the object is
    // being switched off, not in the next frame.
    stick->object().setActive(false);
    EXPECT_TRUE(near(axesRead(), {0, 0}, 1e-5f)) << "its screen was hidden";
    EXPECT_FALSE(stick->heldBy());
}

TEST_F(StickTest, LettingGoLeavesOtherFeedersOfTheSameAxis) {
    axes->setAxis("ExcavatorMovingHorizontal", -0.25f);  // a key held meanwhile
    pointer->touchDown(1, {390, 400});
    step();
    // A press off the centre deflects at once, without a move: 90 px of 100 gives 0.9. The axis
    // reads the stronger of its feeders, not their sum of 0.65.
    EXPECT_FLOAT_EQ(axes->axis("ExcavatorMovingHorizontal"), 0.9f) << "the stick pushes harder";
    pointer->touchUp(1, {390, 400});
    step();
    // Letting go takes back only the stick's own share. Zeroing the whole axis would also lose the
    // -0.25 that is still being fed.
    EXPECT_FLOAT_EQ(axes->axis("ExcavatorMovingHorizontal"), -0.25f);
}

TEST_F(StickTest, WithoutAnInputServiceWritesNothing) {
    // An empty pointer takes the service out of the world. The stick's press and release are then
    // called directly, and the press must still be accepted.
    w->setService(std::shared_ptr<InputSystem>());
    const PointerEvent at{1, {390, 400}, {0, 0}, display->size(), true};
    ASSERT_TRUE(stick->press(at));
    stick->release(at);
    EXPECT_FLOAT_EQ(axes->axis("ExcavatorMovingHorizontal"), 0.0f);
}

}  // namespace
}  // namespace gw::test
