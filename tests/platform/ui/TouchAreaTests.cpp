// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/TouchArea.h"

#include <gtest/gtest.h>

#include "UITestWorld.h"

namespace gw::test {
namespace {

// Checks that a touch area turns the movement of a held pointer into two axis values, frame by
// frame. The fixture lays a pad over the whole canvas; its image is fully transparent yet still
// catches pointers. With a sensitivity of 0.01, 30 reference px in one frame read 0.3. The axes
// hold movement and not position, so each test steps once after the press before it moves.
class TouchAreaTest : public UITestWorld {
protected:
    TouchAreaTest() {
        SceneObject& root = canvas();
        SceneObject& o = panel(root, "CameraPad", {0, 0}, {1280, 720});
        o.getComponent<Image>()->color.a = 0.0f;
        area = &o.addComponent<TouchArea>();
        area->sensitivity = 0.01f;
    }
    glm::vec2 axesRead() const {
        return {axes->axis("HorizontalTouch"), axes->axis("VerticalTouch")};
    }

    TouchArea* area = nullptr;
};

TEST_F(TouchAreaTest, WritesEachFramesMovementAndZeroWhenStillOrReleased) {
    struct Step {
        const char* what;
        glm::vec2 to;  // window px; nullopt-like: same place
        glm::vec2 axes;
    };
    pointer->touchDown(1, {600, 300});
    step();
    EXPECT_EQ(axesRead(), glm::vec2(0.0f)) << "pressed: no movement yet";
    const Step steps[] = {
        // what, finger moved to, expected axes (right and up positive)
        {"right by 30", {630, 300}, {0.3f, 0.0f}},
        {"held still", {630, 300}, {0.0f, 0.0f}},
        {"up by 20 and left by 10", {620, 280}, {-0.1f, 0.2f}},
        {"a fling is clamped", {1000, 280}, {1.0f, 0.0f}},
    };
    // One press runs through all the steps, so each row is measured from the row before and their
    // order matters. The fling covers 380 px, which would be 3.8 before clamping to 1.
    for (const Step& s : steps) {
        pointer->touchMove(1, s.to);
        step();
        EXPECT_NEAR(axesRead().x, s.axes.x, 1e-5f) << s.what;
        EXPECT_NEAR(axesRead().y, s.axes.y, 1e-5f) << s.what;
    }
    // Move and release fall in the same frame; the release wins, and the last 10 px do not show on
    // the axis.
    pointer->touchMove(1, {1010, 280});
    pointer->touchUp(1, {1010, 280});
    step();
    EXPECT_EQ(axesRead(), glm::vec2(0.0f)) << "released";
}

TEST_F(TouchAreaTest, MovementCountsInReferencePixels) {
    setScreen({800, 480});
    pointer->touchDown(1, {400, 240});
    step();
    pointer->touchMove(1, {420, 240});  // 20 window px = 30 reference px
    step();
    EXPECT_NEAR(axesRead().x, 0.3f, 1e-5f) << "the same swipe across the layout, any window";
}

TEST_F(TouchAreaTest, MouseDragWorksToo) {
    pointer->mouseButton(true, {100, 100});
    step();
    pointer->mouseMove({100, 150});
    step();
    // 50 px down at 0.01 per px, negative because up is positive.
    EXPECT_NEAR(axesRead().y, -0.5f, 1e-5f);
    pointer->mouseButton(false, {100, 150});
    step();
    EXPECT_EQ(axesRead(), glm::vec2(0.0f));
}

}  // namespace
}  // namespace gw::test
