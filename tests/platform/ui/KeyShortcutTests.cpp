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

}  // namespace
}  // namespace gw::test
