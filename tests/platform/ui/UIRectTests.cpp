// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/UIRect.h"

#include <gtest/gtest.h>

#include "UITestWorld.h"
#include "platform/ui/UILayout.h"

namespace gw::test {
namespace {

// Checks where UI rectangles end up, in three stages: one rect placed in a given parent, the scale
// a canvas takes from the window size, and a small HUD where both work together through nested
// objects. The first two need no world; the HUD is laid out in 1280 x 720 reference px and looked
// at in two window sizes. Coordinates grow right and down throughout. Rects are compared corner by
// corner within 0.001, as scaling by 2/3 does not give exact floats.
void expectRect(const Rect& got, glm::vec2 min, glm::vec2 max, const std::string& why) {
    EXPECT_NEAR(got.min.x, min.x, 1e-3f) << why;
    EXPECT_NEAR(got.min.y, min.y, 1e-3f) << why;
    EXPECT_NEAR(got.max.x, max.x, 1e-3f) << why;
    EXPECT_NEAR(got.max.y, max.y, 1e-3f) << why;
}

// size is added to the span between the anchors. It is the full size when both anchors meet, and a
// negative size leaves margins when they are apart.
struct PlaceCase {
    const char* why;
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
    glm::vec2 min, max;
};

// The expected min is the parent's min + anchorMin * parent size + position - pivot * size; max
// lies the anchor span plus size further on. For the 10 px margins: x is 100 + 0 + 0 - 0.5 * -20 =
// 110, and the width is 400 - 20 = 380, so max x is 490.
TEST(UIRectPlace, AnchorsPivotPositionAndSize) {
    // Parent (100, 50)-(500, 350): 400 x 300.
    const Rect parent{{100.0f, 50.0f}, {500.0f, 350.0f}};
    const PlaceCase cases[] = {
        // why, anchorMin, anchorMax, pivot, position, size, expected min, max
        {"centred box",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 40},
         {250, 180},
         {350, 220}},
        {"centred box moved right and down",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 20},
         {100, 40},
         {260, 200},
         {360, 240}},
        {"top-left corner, pivot at its own top left",
         {0, 0},
         {0, 0},
         {0, 0},
         {5, 5},
         {20, 10},
         {105, 55},
         {125, 65}},
        {"bottom-right corner, pivot at its own bottom right",
         {1, 1},
         {1, 1},
         {1, 1},
         {-20, -20},
         {100, 50},
         {380, 280},
         {480, 330}},
        {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}, {500, 350}},
        {"stretch with 10 px margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -20},
         {110, 60},
         {490, 340}},
        {"bar along the bottom, 30 high",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 0},
         {0, 30},
         {100, 320},
         {500, 350}},
        {"left half", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}, {100, 50}, {300, 350}},
    };
    for (const PlaceCase& c : cases) {
        UIRect r;
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        r.position = c.position;
        r.size = c.size;
        expectRect(r.placeIn(parent), c.min, c.max, c.why);
    }
}

// The match value blends the width and height ratios as powers: 0 takes the width alone (800 /
// 1280 = 0.625), 1 the height alone (1080 / 720 = 1.5). At 0.5 the ratios 2 and 1 give sqrt(2 *
// 1), about 1.414, and not their average of 1.5.
TEST(CanvasScale, FollowsTheMatchedSideOfTheWindow) {
    struct Case {
        float match;
        glm::vec2 screen;
        float scale;
    };
    const Case cases[] = {
        // match, window, expected window px per reference px (reference 1280 x 720)
        {1.0f, {1280, 720}, 1.0f},
        {1.0f, {800, 480}, 480.0f / 720.0f},
        {1.0f, {2560, 1080}, 1.5f},
        {0.0f, {800, 480}, 800.0f / 1280.0f},
        {0.5f, {2560, 720}, std::sqrt(2.0f)},  // geometric blend of 2 and 1
    };
    for (const Case& c : cases) {
        Canvas canvas;
        canvas.matchWidthOrHeight = c.match;
        EXPECT_FLOAT_EQ(canvas.scaleFactor(c.screen), c.scale)
            << "match " << c.match << " at " << c.screen.x << " x " << c.screen.y;
    }
}

// A HUD laid out once for 1280 x 720 must keep its corners and stretches on a small window.
class UIRectLayout : public UITestWorld {
protected:
    UIRectLayout() {
        SceneObject& root = canvas("HUD");
        pause = &box(root, "Pause", {0, 0}, {100, 50});
        UIRect& p = *pause->getComponent<UIRect>();
        // Anchors and pivot all at (1, 1) tie the button's bottom right corner to the canvas's,
        // and the position of -20 pulls it inwards. In a 1200 px wide canvas its right edge is
        // therefore at 1180.
        p.anchorMin = p.anchorMax = p.pivot = glm::vec2(1.0f);
        p.position = {-20.0f, -20.0f};

        bar = &box(root, "TopBar", {0, 0}, {0, 60});
        UIRect& b = *bar->getComponent<UIRect>();
        // Anchored to both top corners: the width follows the canvas, since size.x is 0, and only
        // the height of 60 is fixed.
        b.anchorMin = {0.0f, 0.0f};
        b.anchorMax = {1.0f, 0.0f};

        panelObject = &box(root, "Panel", {0, 0}, {400, 300});
        UIRect& pr = *panelObject->getComponent<UIRect>();
        pr.anchorMin = pr.anchorMax = pr.pivot = glm::vec2(0.5f);
        icon = &box(*panelObject, "Icon", {10, 10}, {50, 50});
        label = &w->createObject("Label", &icon->node());  // no UIRect: fills its parent
    }

    SceneObject* pause = nullptr;
    SceneObject* bar = nullptr;
    SceneObject* panelObject = nullptr;
    SceneObject* icon = nullptr;
    SceneObject* label = nullptr;
};

TEST_F(UIRectLayout, FitsBothWindowSizes) {
    struct Case {
        glm::vec2 screen;
        const SceneObject* object;
        glm::vec2 min, max;
    };
    // The height decides the scale, so the narrower window shows 800 / (2/3) = 1200 reference px
    // across. The centred panel then starts at (1200 - 400) / 2 = 400 instead of 440, and the icon
    // inside it moves along to 410.
    const float s = 480.0f / 720.0f;  // 800 x 480 shows 1200 x 720 reference px
    const Case cases[] = {
        // window, object, expected window-pixel rect
        {{1280, 720}, pause, {1160, 650}, {1260, 700}},
        {{800, 480}, pause, {1080 * s, 650 * s}, {1180 * s, 700 * s}},
        {{1280, 720}, bar, {0, 0}, {1280, 60}},
        {{800, 480}, bar, {0, 0}, {800, 60 * s}},
        {{1280, 720}, panelObject, {440, 210}, {840, 510}},
        {{800, 480}, panelObject, {400 * s, 210 * s}, {800 * s, 510 * s}},
        {{1280, 720}, icon, {450, 220}, {500, 270}},
        {{800, 480}, label, {410 * s, 220 * s}, {460 * s, 270 * s}},
    };
    for (const Case& c : cases) {
        // screenRect() takes no window size, so the display has to be set before it can agree with
        // the layout asked for c.screen.
        setScreen(c.screen);
        const SceneObject& o = *c.object;
        expectRect(UILayout::screenRectOf(o, c.screen), c.min, c.max,
                   o.name() + " at " + std::to_string(int(c.screen.x)));
        // Label has no UIRect, so only the layout function can be asked for its rect.
        if (const UIRect* r = o.getComponent<UIRect>()) {
            EXPECT_EQ(r->screenRect(), UILayout::screenRectOf(o, c.screen)) << o.name();
        }
    }
}

// rect() leaves out the canvas scale: the button's right edge stays at 1180, where the window
// shows it at about 787. The canvas width still follows the window, 1200 here and not the
// reference 1280.
TEST_F(UIRectLayout, ReferenceRectStaysInCanvasUnits) {
    setScreen({800, 480});
    const Rect r = pause->getComponent<UIRect>()->rect();
    expectRect(r, {1080, 650}, {1180, 700}, "the pause button in the 1200 x 720 canvas");
}

}  // namespace
}  // namespace gw::test
