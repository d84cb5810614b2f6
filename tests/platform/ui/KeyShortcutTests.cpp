// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UITestWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyShortcut.h"

namespace gw::test {
namespace {

class KeyShortcutTest : public UITestWorld {
protected:
    void SetUp() override {
        SceneObject& c = canvas();
        pauseButton = &panel(c, "Pause", {10, 10}, {80, 80});
        auto& button = pauseButton->addComponent<Button>();
        button.onClick = record("hit");
        pauseButton->addComponent<KeyShortcut>().inputButton = "Pause";
        step();
    }
    void press(const char* name) {
        input->axes().setButton(name, true);
        step();
        input->axes().setButton(name, false);
        step();
    }
    SceneObject* pauseButton = nullptr;
};

TEST_F(KeyShortcutTest, PressingTheBoundKeyClicksOnce) {
    press("Pause");
    EXPECT_THAT(recorder->calls, ::testing::ElementsAre("hit"));
    press("Mode");
    EXPECT_EQ(recorder->calls.size(), 1u) << "other keys do nothing";
}

TEST_F(KeyShortcutTest, HiddenOrDisabledButtonsIgnoreTheKey) {
    Button& button = *pauseButton->getComponent<Button>();
    button.setInteractable(false);
    press("Pause");
    button.setInteractable(true);
    // A machine locks a button by switching its component off, as a finger finds it then.
    button.setEnabled(false);
    press("Pause");
    EXPECT_TRUE(recorder->calls.empty()) << "a switched-off button is not clicked by its key";
    button.setEnabled(true);
    pauseButton->setActive(false);
    press("Pause");
    EXPECT_TRUE(recorder->calls.empty());
}

// A mode button swaps its screen for one whose mode button has the same key, as the drive and
// work screens of a machine do: one press must not swap there and straight back.
TEST_F(KeyShortcutTest, OnePressClicksOneButtonEvenWhenItShowsAnotherOfTheSameKey) {
    SceneObject& c = canvas("Screens");
    SceneObject& drive = panel(c, "DriveMode", {100, 10}, {80, 80});
    SceneObject& work = panel(c, "WorkMode", {100, 10}, {80, 80});
    ActionList swap = record("hide");
    swap.actions.push_back(record("show").actions.front());
    drive.addComponent<Button>().onClick = swap;
    drive.addComponent<KeyShortcut>().inputButton = "Mode";
    work.addComponent<Button>().onClick = record("hit");
    work.addComponent<KeyShortcut>().inputButton = "Mode";
    recorder->toHide = Ref<SceneObject>(&drive);
    recorder->toShow = Ref<SceneObject>(&work);
    // Both screens have been shown before, as after the first trip to the work screen.
    step();
    work.setActive(false);
    step();

    press("Mode");
    EXPECT_THAT(recorder->calls, ::testing::ElementsAre("hide", "show"));
    EXPECT_TRUE(work.activeInHierarchy());
}

}  // namespace
}  // namespace gw::test
