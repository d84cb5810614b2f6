// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "UITestWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Stick.h"
#include "platform/ui/TouchArea.h"

namespace gw::test {
namespace {

// A control screen as a scene file: a lever whose changes are recorded, a button that puts the
// lever back to the middle, a stick, a camera pad behind everything and a grid of two buttons.
const char* const controlScreen = R"({
  "name": "Controls",
  "objects": [
    {"id": "events", "name": "EventSystem", "components": [{"type": "EventSystem"}]},
    {"id": "recorder", "name": "Recorder", "components": [{"type": "UIRecorder"}]},
    {"id": "hud", "name": "HUD",
     "components": [{"type": "Canvas", "fields": {"referenceResolution": [1280, 720]}}],
     "children": [
       {"name": "Pad", "components": [
          {"type": "UIRect", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}},
          {"type": "Image", "fields": {"color": [1, 1, 1, 0]}},
          {"type": "TouchArea", "fields": {"sensitivity": 0.02}}]},
       {"id": "lever", "name": "Lever", "components": [
          {"type": "UIRect", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                        "position": [500, 100], "size": [40, 200]}},
          {"type": "Image", "fields": {"color": "#ffffff80", "picture": "ui/track.png"}},
          {"type": "Scrollbar", "fields": {
             "direction": "BottomToTop", "value": 0.5, "handleSize": 0.25, "handle": "handle",
             "onValueChanged": [{"target": "recorder", "component": "UIRecorder",
                                 "operation": "value"}],
             "onPointerUp": [{"target": "recorder", "component": "UIRecorder",
                              "operation": "up"}]}}],
        "children": [
          {"id": "handle", "name": "Handle", "components": [
             {"type": "UIRect", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                           "size": [0, 0]}},
             {"type": "Image"}]}]},
       {"name": "Reset", "components": [
          {"type": "UIRect", "fields": {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                                        "position": [-20, 20], "size": [100, 100]}},
          {"type": "Image"},
          {"type": "Button", "fields": {
             "pressedColor": [0.5, 0.5, 0.5, 1],
             "onClick": [{"target": "lever", "component": "Scrollbar", "operation": "setValue",
                          "argument": 0.5}]}}]},
       {"name": "Drive", "components": [
          {"type": "UIRect", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                        "position": [20, -20], "size": [200, 200]}},
          {"type": "Image"},
          {"type": "Stick", "fields": {"horizontalAxis": "ExcavatorMovingHorizontal",
                                       "verticalAxis": "ExcavatorMovingVertical"}}]},
       {"name": "Missions", "components": [
          {"type": "UIRect", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                        "position": [700, 300], "size": [300, 100]}},
          {"type": "GridLayout", "fields": {"cellSize": [90, 90], "spacing": [10, 10],
                                            "columns": 3, "childAlignment": "Center"}}],
        "children": [
          {"name": "M1", "components": [{"type": "UIRect"}, {"type": "Image"}, {"type": "Button"}]},
          {"name": "M2", "components": [{"type": "UIRect"}, {"type": "Image"}, {"type": "Button"}]}
        ]}
     ]}
  ]
})";

// Runs the scene text above through the real loader and works its controls with pointers, so that
// field parsing, references between objects, action lists and input are tested together. Each load
// replaces the scene, so recorder and lever have to be looked up again after it; loadControls does
// both.
class UISceneTest : public UITestWorld {
protected:
    void loadControls() {
        w.load(controlScreen, "Controls.json");
        recorder = w->findFirst<UIRecorder>();
        ASSERT_NE(recorder, nullptr);
        lever = w->findObject("Lever")->getComponent<Scrollbar>();
    }
    // Press and release come in the same frame, and a button must still count that as a click.
    void tap(glm::vec2 at) {
        pointer->touchDown(1, at);
        pointer->touchUp(1, at);
        step();
    }

    Scrollbar* lever = nullptr;
};

TEST_F(UISceneTest, LoadedControlsWork) {
    loadControls();
    const UIRect& handle = *w->findObject("Handle")->getComponent<UIRect>();
    // BottomToTop at value 0.5 with a handle of 0.25 leaves 0.75 free, so the upper anchor is 0.75
    // * (1 - 0.5) = 0.375. No step is needed between loading and reading it.
    EXPECT_FLOAT_EQ(handle.anchorMin.y, 0.375f) << "the handle is placed for the loaded value";

    // The lever's track is 200 high and its handle 50, so the handle's centre travels 150 px.
    pointer->touchDown(1, {520, 200});
    step();
    // 60 px up out of 150 adds 0.4 to the loaded 0.5. The scene binds no onPointerDown, so the
    // recorder sees only the value and the release.
    pointer->touchMove(1, {520, 140});
    step();
    pointer->touchUp(1, {520, 140});
    step();
    EXPECT_FLOAT_EQ(lever->value(), 0.9f);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"value " + std::to_string(0.9f), "up"}));

    // Reset covers (1160, 20) to (1260, 120). Its click list names the lever by id and passes 0.5
    // to setValue.
    tap({1200, 60});  // Reset, 20 px in from the top right corner
    EXPECT_FLOAT_EQ(lever->value(), 0.5f) << "the click list set the lever's value";

    pointer->touchDown(2, {120, 600});  // Drive's centre
    // No step is needed between press and move, because the stick reads the distance from its
    // centre: 50 px of a 100 px radius gives 0.5. The finger stays down to the end of the test.
    pointer->touchMove(2, {120, 550});
    step();
    EXPECT_FLOAT_EQ(axes->axis("ExcavatorMovingVertical"), 0.5f);

    pointer->touchDown(3, {900, 650});  // on nothing but the pad
    // The pad reports movement per frame, so the press is stepped before the move; 25 px at a
    // sensitivity of 0.02 then give 0.5.
    step();
    pointer->touchMove(3, {925, 650});
    step();
    EXPECT_FLOAT_EQ(axes->axis("HorizontalTouch"), 0.5f) << "the pad behind works beside the stick";
    EXPECT_FLOAT_EQ(axes->axis("ExcavatorMovingVertical"), 0.5f);

    // Two cells of 90 with 10 between, centred in 300 x 100 at (700, 300).
    EXPECT_EQ(w->findObject("M1")->getComponent<UIRect>()->screenRect().min, glm::vec2(755, 305));
    // Centring counts the two cells present, not the three columns allowed: 90 + 10 + 90 = 190,
    // which leaves (300 - 190) / 2 = 55 on the left and 5 above. The second cell starts 100 px
    // further on.
    EXPECT_EQ(w->findObject("M2")->getComponent<UIRect>()->screenRect().min, glm::vec2(855, 305));
}

TEST_F(UISceneTest, APointerHeldAcrossASceneLoadPressesNothingInTheNewScene) {
    loadControls();
    pointer->touchDown(1, {520, 200});
    step();
    // From here recorder and lever belong to the second scene. Its lever lies where the finger
    // went down, so an "up" passed on to it by mistake would show in the calls.
    loadControls();
    pointer->touchUp(1, {1200, 60});
    step();
    EXPECT_TRUE(recorder->calls.empty()) << "the new scene's button was not pressed";
    EXPECT_FLOAT_EQ(lever->value(), 0.5f);
}

// Each case changes one spot in the valid scene and must make the whole load fail. The message has
// to give the object's path, the component and the field, with the index inside an action list,
// and the file name as well. A field the component does not know is an error too, not something to
// skip.
TEST_F(UISceneTest, BadFieldsFailTheLoadNamingObjectAndField) {
    struct Case {
        const char* replace;
        const char* with;
        const char* message;
    };
    const Case cases[] = {
        {R"("direction": "BottomToTop")", R"("direction": "Sideways")",
         R"(object "HUD/Lever": component Scrollbar: field "direction": unknown value "Sideways")"},
        {R"("handle": "handle")", R"("handle": "nohandle")",
         R"(object "HUD/Lever": component Scrollbar: field "handle": no UIRect with id "nohandle")"},
        {R"("operation": "setValue")", R"("operation": "setValu")",
         R"(object "HUD/Reset": component Button: field "onClick": [0].operation: Scrollbar has no operation "setValu")"},
        {R"("columns": 3)", R"("columns": "three")",
         R"(object "HUD/Missions": component GridLayout: field "columns": expected an integer)"},
        {R"("sensitivity": 0.02)", R"("sensitivity": 0.02, "horizontal": "X")",
         R"(object "HUD/Pad": component TouchArea: unknown field "horizontal")"},
    };
    for (const Case& c : cases) {
        std::string text = controlScreen;
        const std::size_t at = text.find(c.replace);
        // Stops at a case whose text no longer occurs in the scene; replace would throw on npos.
        ASSERT_NE(at, std::string::npos) << c.replace;
        text.replace(at, std::string(c.replace).size(), c.with);
        // Uses the call that returns a LoadResult, as the failure and its text are what is being
        // checked.
        const LoadResult r = w->loadSceneFromText(text, "Controls.json");
        EXPECT_FALSE(r.ok) << c.with;
        EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
        EXPECT_NE(r.error.find("Controls.json"), std::string::npos) << r.error;
    }
}

// Unlike the bad fields above, these values have the right type but a wrong range: the load goes
// through, an error is logged and a usable value takes over. A loaded value of 1.5 becomes 0 and
// is not clamped to 1, which differs from what setValue does with numbers that are too large.
TEST_F(UISceneTest, ValuesOutOfRangeAreReportedAndMended) {
    struct Case {
        const char* replace;
        const char* with;
        const char* message;
    };
    const Case cases[] = {
        {R"("columns": 3)", R"("columns": 0)",
         R"(GridLayout on "HUD/Missions": columns is 0; it must be 1 or more; using 1)"},
        {R"("value": 0.5)", R"("value": 1.5)",
         R"(Scrollbar on "HUD/Lever": value 1.5 must be within 0..1; using 0)"},
        {R"("handleSize": 0.25)", R"("handleSize": -1)",
         R"(Scrollbar on "HUD/Lever": handleSize -1 must be within 0..1; using 0.2)"},
        {R"("referenceResolution": [1280, 720])", R"("referenceResolution": [1280, 0])",
         R"(Canvas on "HUD": referenceResolution (1280.00, 0.00) must be positive in both axes)"},
        {R"("anchorMin": [1, 0], "anchorMax": [1, 0])",
         R"("anchorMin": [1, 0], "anchorMax": [0, 0])",
         R"(UIRect on "HUD/Reset": anchors (1.00, 0.00) to (0.00, 0.00) must lie within 0..1)"},
    };
    for (const Case& c : cases) {
        std::string text = controlScreen;
        const std::size_t at = text.find(c.replace);
        ASSERT_NE(at, std::string::npos) << c.replace;
        text.replace(at, std::string(c.replace).size(), c.with);
        // Created before the load so that it catches the messages, and anew for each case so that
        // an earlier case's error cannot satisfy this one.
        LogCapture log;
        w.load(text, "Controls.json");
        EXPECT_TRUE(log.contains(LogLevel::Error, c.message)) << c.with;
        tap({1200, 60});
        // The lever is looked up here because this test loads without loadControls, which leaves
        // the fixture's pointer unset. In the case of value 1.5 the lever starts at 0, so the tap
        // on Reset has to reach it to read 0.5.
        EXPECT_FLOAT_EQ(w->findObject("Lever")->getComponent<Scrollbar>()->value(), 0.5f)
            << c.with << ": the rest of the screen still works";
    }
}

}  // namespace
}  // namespace gw::test
