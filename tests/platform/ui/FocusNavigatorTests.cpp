// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/FocusNavigator.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UITestWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/KeyShortcut.h"

namespace gw::test {
namespace {

// Notes the name of the button whose click list ran.
class ClickLog : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<ClickLog>& t) { t.operation("clicked", &ClickLog::clicked); }
    void clicked() { log->push_back(object().name()); }
    std::vector<std::string>* log = nullptr;
};

// A menu panel that takes the focus, with a row "One", "Locked" (not interactable), "Hidden"
// (switched off), "Two", and "Three" under "One"; beside it a control panel whose "Drive"
// button is outside any focus group.
class FocusNavigatorTest : public UITestWorld {
protected:
    FocusNavigatorTest() {
        ComponentRegistry::global().add<ClickLog>("ClickLog");
        menu = &canvas("Menu");
        group = &menu->addComponent<FocusGroup>();
        one = &button(*menu, "One", {10, 10});
        button(*menu, "Locked", {130, 10}).setInteractable(false);
        button(*menu, "Hidden", {250, 10}).object().setActive(false);
        two = &button(*menu, "Two", {370, 10});
        three = &button(*menu, "Three", {10, 100});
        SceneObject& controls = canvas("Controls");
        drive = &button(controls, "Drive", {1000, 600});
    }

    Button& button(SceneObject& parent, const std::string& name, glm::vec2 topLeft) {
        SceneObject& o = panel(parent, name, topLeft, {100, 60});
        o.addComponent<ClickLog>().log = &clicks;
        Button& b = o.addComponent<Button>();
        b.onClick.actions.push_back({Ref<SceneObject>(&o), "ClickLog", "clicked", {}});
        return b;
    }
    // A button pressed for one frame and let go in the next, as a key tap reaches the bindings.
    void tap(const char* inputButton) {
        axes->setButton(inputButton, true);
        step();
        axes->setButton(inputButton, false);
        step();
    }
    Button* focused() { return w->findFirst<EventSystem>()->focusedButton(); }

    SceneObject* menu = nullptr;
    FocusGroup* group = nullptr;
    Button* one = nullptr;
    Button* two = nullptr;
    Button* three = nullptr;
    Button* drive = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(FocusNavigatorTest, AShownGroupStartsOnItsFirstButtonAndWearsTheHoverLook) {
    step();
    ASSERT_EQ(focused(), one);
    EXPECT_TRUE(one->focused());
    EXPECT_EQ(one->tint(), one->hoveredColor) << "the focus looks like the mouse's hover";
    EXPECT_EQ(two->tint(), two->normalColor);

    menu->setActive(false);
    step();
    EXPECT_EQ(focused(), nullptr) << "no group shown, no focus";
    EXPECT_FALSE(one->focused());
    EXPECT_EQ(one->tint(), one->normalColor);
}

TEST_F(FocusNavigatorTest, ArrowsSkipLockedAndHiddenButtonsAndConfirmClicksTheFocusedOne) {
    step();
    tap("MenuRight");
    EXPECT_EQ(focused(), two) << "past the locked and the hidden button";
    tap("MenuRight");
    EXPECT_EQ(focused(), two) << "the row's end";
    tap("MenuDown");
    EXPECT_EQ(focused(), three) << "the nearest button further down";
    tap("MenuUp");
    EXPECT_EQ(focused(), one);
    tap("Confirm");
    EXPECT_THAT(clicks, ::testing::ElementsAre("One"));
    EXPECT_FALSE(drive->focused()) << "a button outside every group is never focused";
}

// What the focus reaches is what a mouse reaches: the same click list runs, nothing under a
// panel in front, nothing a click would not press.
TEST_F(FocusNavigatorTest, ConfirmClicksWhatAMouseClickOnTheFocusedButtonWould) {
    step();
    tap("MenuRight");
    ASSERT_EQ(focused(), two);
    tap("Confirm");
    const glm::vec2 centre{420, 40};
    pointer->mouseButton(true, centre);
    step();
    pointer->mouseButton(false, centre);
    step();
    EXPECT_THAT(clicks, ::testing::ElementsAre("Two", "Two"));
    pointer->mouseMove({640, 700});  // off the buttons, so the focus does not follow it

    // A dialog over the menu leaves only its own button to the focus.
    SceneObject& dialog = canvas("Dialog", 10);
    dialog.addComponent<FocusGroup>();
    panel(dialog, "Shade", {0, 0}, {1280, 720});
    Button& ok = button(dialog, "Ok", {600, 300});
    step();
    EXPECT_EQ(focused(), &ok) << "the dialog just shown takes the focus";
    tap("MenuLeft");
    tap("MenuUp");
    EXPECT_EQ(focused(), &ok) << "the menu's buttons are out of reach under the shade";
    dialog.setActive(false);
    step();
    EXPECT_EQ(focused(), one) << "back on the menu, it starts over on its first button";
}

TEST_F(FocusNavigatorTest, AGroupStartsOnItsFirstFocusOrWhereItWasLeft) {
    group->setFirstFocus(three);
    step();
    EXPECT_EQ(focused(), three);
    tap("MenuRight");
    ASSERT_EQ(focused(), two);
    const auto reshow = [&] {
        menu->setActive(false);
        step();
        menu->setActive(true);
        step();
    };
    reshow();
    EXPECT_EQ(focused(), three) << "a menu that does not remember starts over";
    tap("MenuRight");
    group->remembersFocus = true;
    reshow();
    EXPECT_EQ(focused(), two) << "one that remembers goes back to where it was left";
    two->setInteractable(false);
    step();
    EXPECT_EQ(focused(), three) << "a button that locks gives the focus back to the start";
}

TEST_F(FocusNavigatorTest, AHeldDirectionRepeatsAndTheStickStepsOncePerTilt) {
    // A column of buttons 80 px apart under "Three".
    std::vector<Button*> column{one, three};
    for (int i = 0; i < 6; ++i)
        column.push_back(&button(*menu, "Row" + std::to_string(i), {10, 190.0f + 90.0f * i}));
    step();
    const auto row = [&] {
        for (std::size_t i = 0; i < column.size(); ++i) {
            if (column[i] == focused())
                return static_cast<int>(i);
        }
        return -1;
    };
    axes->setButton("MenuDown", true);
    step();
    EXPECT_EQ(row(), 1) << "a press steps at once";
    step(20);  // 0.35 s
    EXPECT_EQ(row(), 1) << "no repeat before 0.4 s";
    step(10);  // 0.52 s
    EXPECT_EQ(row(), 2) << "then it repeats";
    step(9);  // 0.67 s
    EXPECT_EQ(row(), 3) << "every 0.15 s";
    axes->setButton("MenuDown", false);
    step(30);
    EXPECT_EQ(row(), 3) << "let go, it stops";

    axes->setAxis("MenuVertical", 0.8f);
    step();
    EXPECT_EQ(row(), 2) << "the stick tilted up steps up once";
    axes->setAxis("MenuVertical", 0.4f);
    step(10);
    EXPECT_EQ(row(), 2) << "easing off a little is no new step";
    axes->setAxis("MenuVertical", 0.0f);
    step();
    axes->setAxis("MenuVertical", -0.9f);
    step();
    EXPECT_EQ(row(), 3) << "back to centre and down: one step down";
}

TEST_F(FocusNavigatorTest, TheMouseTakesTheFocusAlongToTheButtonItComesOver) {
    step();
    pointer->mouseMove({60, 130});  // over "Three"
    step();
    EXPECT_EQ(focused(), three);
    EXPECT_FALSE(one->focused()) << "one button at a time wears the look";
    pointer->mouseMove({1050, 630});  // over "Drive", outside the group
    step();
    EXPECT_EQ(focused(), three);
}

// A control screen carries no group: the arrows drive and Confirm stays with its key shortcut.
TEST_F(FocusNavigatorTest, WithoutAShownGroupTheKeysStayWithTheirOwners) {
    menu->setActive(false);
    drive->object().addComponent<KeyShortcut>().inputButton = "Confirm";
    step();
    tap("MenuRight");
    tap("Confirm");
    EXPECT_EQ(focused(), nullptr);
    EXPECT_THAT(clicks, ::testing::ElementsAre("Drive"));
}

}  // namespace
}  // namespace gw::test
