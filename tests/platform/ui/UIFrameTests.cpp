// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/UIFrame.h"

#include <gtest/gtest.h>

#include "UITestWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace gw::test {
namespace {

// Checks the flat list of elements built from the canvases of a world: its order, what a point
// hits in it, and what each element carries for drawing. The helpers build a new frame from the
// world on each call, so a test can change a component and look again without a step. Stepping is
// needed only where pointer input has to reach a button first.
class UIFrameTest : public UITestWorld {
protected:
    std::vector<std::string> drawOrder() {
        std::vector<std::string> names;
        for (const UIElement& e : UIFrame::build(w.world(), display->size()).elements())
            names.push_back(e.object->name());
        return names;
    }
    // hitTest gives null where nothing catches the point; that becomes "nothing", so the tables
    // can expect a miss like any other name.
    std::string hitName(glm::vec2 point) {
        const SceneObject* hit = UIFrame::build(w.world(), display->size()).hitTest(point);
        return hit ? hit->name() : "nothing";
    }
    const UIElement* element(const std::string& name) {
        // The frame is kept in the fixture because the returned pointer points into its elements.
        // The next call replaces the frame, so read a result before asking for another one.
        frame = UIFrame::build(w.world(), display->size());
        for (const UIElement& e : frame.elements()) {
            if (e.object->name() == name)
                return &e;
        }
        return nullptr;
    }

    UIFrame frame;
};

// Front is created first but has order 5, so it comes after both canvases of order 0; those two
// keep their creation order. Popup sits below B1 in the hierarchy, yet its own canvas has order 9,
// which takes it out of B1's place and puts it last.
TEST_F(UIFrameTest, DrawsCanvasesBySortOrderThenHierarchyParentsFirst) {
    SceneObject& front = canvas("Front", 5);
    panel(front, "FrontPanel", {0, 0}, {10, 10});
    SceneObject& back = canvas("Back", 0);
    SceneObject& b1 = panel(back, "B1", {0, 0}, {10, 10});
    panel(b1, "B1child", {0, 0}, {10, 10});
    panel(back, "B2", {0, 0}, {10, 10});
    SceneObject& layer = w->createObject("Layer", &b1.node());  // nested canvas: its own root
    layer.addComponent<Canvas>().sortOrder = 9;
    panel(layer, "Popup", {0, 0}, {10, 10});
    SceneObject& later = canvas("SameOrderLater", 0);
    panel(later, "Later", {0, 0}, {10, 10});
    // Two ways to drop out of the list: an inactive object, and a disabled Canvas component, which
    // takes its panels with it although they are active themselves.
    SceneObject& hiddenPanel = panel(back, "Hidden", {0, 0}, {10, 10});
    hiddenPanel.setActive(false);
    SceneObject& off = canvas("Off", 7);
    panel(off, "OffPanel", {0, 0}, {10, 10});
    off.getComponent<Canvas>()->setEnabled(false);

    const std::vector<std::string> expected{"B1", "B1child", "B2", "Later", "FrontPanel", "Popup"};
    EXPECT_EQ(drawOrder(), expected);
}

TEST_F(UIFrameTest, TheFocusedButtonGetsAFrameRoundItThatCatchesNothing) {
    SceneObject& menu = canvas("Menu");
    Button& play = panel(menu, "Play", {100, 100}, {200, 80}).addComponent<Button>();
    panel(menu, "Quit", {100, 300}, {200, 80}).addComponent<Button>();
    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"Play", "Quit"})) << "no focus, no frame";

    play.setFocused(true);
    EXPECT_EQ(drawOrder(),
              (std::vector<std::string>{"Play", "Quit", "Play", "Play", "Play", "Play"}))
        << "four bars, drawn last";
    // Starts inside out, so the first bar sets both corners and the others can only widen them.
    // Play covers (100, 100) to (300, 180); a 4 px gap and a 4 px bar add 8 on each side, giving
    // (92, 92) to (308, 188).
    Rect bounds{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (const UIElement& e : UIFrame::build(w.world(), display->size()).elements()) {
        if (!e.plainBox)
            continue;
        EXPECT_EQ(e.image, nullptr);
        bounds.min = glm::min(bounds.min, e.rect.min);
        bounds.max = glm::max(bounds.max, e.rect.max);
    }
    EXPECT_EQ(bounds, (Rect{{92, 92}, {308, 188}})) << "4 px out, 4 px wide";
    // x 94 lies on the left bar, which covers 92 to 96, and outside the button itself.
    EXPECT_EQ(hitName({94, 140}), "nothing") << "the frame is no target";
}

TEST_F(UIFrameTest, HitTestFindsTheFrontMostRaycastTarget) {
    SceneObject& back = canvas("Back", 0);
    panel(back, "Under", {0, 0}, {400, 400});
    SceneObject& over = panel(back, "Over", {100, 100}, {100, 100});
    // Child positions count from the parent's corner, so the decoration covers (100, 100) to (150,
    // 150) in the window and lies over the point (120, 120).
    SceneObject& decoration = panel(over, "Decoration", {0, 0}, {50, 50});
    decoration.getComponent<Image>()->raycastTarget = false;
    SceneObject& off = panel(back, "ImageOff", {300, 300}, {50, 50});
    off.getComponent<Image>()->setEnabled(false);
    SceneObject& top = canvas("Top", 1);
    panel(top, "Dialog", {150, 150}, {100, 100});
    SceneObject& rightCell = panel(back, "RightCell", {400, 0}, {100, 100});
    (void)rightCell;

    struct Case {
        glm::vec2 point;
        const char* hit;
    };
    const Case cases[] = {
        // window point, expected object
        {{10, 10}, "Under"},
        {{120, 120}, "Over"},      // the decoration above it does not catch pointers
        {{160, 160}, "Dialog"},    // a canvas of higher order is in front
        {{310, 310}, "Under"},     // a disabled image does not catch pointers
        {{400, 50}, "RightCell"},  // shared edge: the rect on the right owns it
        {{399.9f, 50}, "Under"},
        {{600, 600}, "nothing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hitName(c.point), c.hit) << c.point.x << ", " << c.point.y;
}

// At 800 x 480 the canvas scale is 2/3, so the badge's rect runs from (40, 20) to (120, 60). Image
// and Text sit on one object and arrive in one element that points at the components themselves.
// No button tints this image, so its colour passes through unchanged.
TEST_F(UIFrameTest, ElementsCarryWhatTheRendererDraws) {
    setScreen({800, 480});
    SceneObject& root = canvas();
    SceneObject& badge = panel(root, "Badge", {60, 30}, {120, 60});
    Image& image = *badge.getComponent<Image>();
    image.color = {1.0f, 0.5f, 0.25f, 1.0f};
    image.picture = "ui/badge.png";
    Text& text = badge.addComponent<Text>();
    text.text = "GO";
    text.fontSize = 30.0f;

    const UIElement* e = element("Badge");
    ASSERT_NE(e, nullptr);
    const float s = 480.0f / 720.0f;
    EXPECT_EQ(e->rect.min, glm::vec2(60, 30) * s);
    EXPECT_EQ(e->rect.max, glm::vec2(180, 90) * s);
    EXPECT_FLOAT_EQ(e->scale, s);
    EXPECT_EQ(e->image, &image);
    EXPECT_EQ(e->color, image.color);
    EXPECT_EQ(e->text, &text);
    EXPECT_EQ(e->canvas, root.getComponent<Canvas>());
}

TEST_F(UIFrameTest, ButtonsTintTheirImage) {
    SceneObject& root = canvas();
    SceneObject& own = panel(root, "Own", {0, 0}, {100, 100});
    own.getComponent<Image>()->color = {0.5f, 1.0f, 1.0f, 1.0f};
    Button& ownButton = own.addComponent<Button>();
    ownButton.normalColor = {1.0f, 1.0f, 1.0f, 1.0f};
    ownButton.disabledColor = {0.5f, 0.5f, 0.5f, 0.5f};

    SceneObject& face = panel(root, "Face", {200, 0}, {100, 100});
    // Made with box and not panel, so Remote has a button but no image to catch a pointer. Its
    // tint goes to Face, a separate object, through targetGraphic.
    SceneObject& remote = box(root, "Remote", {400, 0}, {100, 100});
    Button& remoteButton = remote.addComponent<Button>();
    remoteButton.targetGraphic = face.getComponent<Image>();
    remoteButton.pressedColor = {0.0f, 1.0f, 0.0f, 1.0f};

    EXPECT_EQ(element("Own")->color, (Color{0.5f, 1.0f, 1.0f, 1.0f})) << "normal tint is white";
    ownButton.interactable = false;
    // The tint multiplies the image's colour channel by channel, alpha included: (0.5, 1, 1, 1)
    // times 0.5 gives (0.25, 0.5, 0.5, 0.5).
    EXPECT_EQ(element("Own")->color, (Color{0.25f, 0.5f, 0.5f, 0.5f})) << "disabled tint";

    pointer->touchDown(1, {250, 50});
    step();
    EXPECT_EQ(element("Face")->color, (Color{1.0f, 1.0f, 1.0f, 1.0f}))
        << "pressing the face image of a button elsewhere does not press that button";
    pointer->touchUp(1, {250, 50});
    step();

    pointer->touchDown(2, {450, 50});
    step();
    EXPECT_EQ(element("Face")->color, (Color{1.0f, 1.0f, 1.0f, 1.0f}))
        << "Remote has no image of its own, so nothing catches the press";
    remote.addComponent<Image>().color.a = 0.0f;
    pointer->touchUp(2, {450, 50});
    step();
    // A new press with a new finger, made after the image exists. Face is white, so the result is
    // the pressed colour itself.
    pointer->touchDown(3, {450, 50});
    step();
    EXPECT_TRUE(remoteButton.pressed());
    EXPECT_EQ(element("Face")->color, (Color{0.0f, 1.0f, 0.0f, 1.0f}))
        << "an invisible image catches the press; the target shows the pressed tint";
}

}  // namespace
}  // namespace gw::test
