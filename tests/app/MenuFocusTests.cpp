// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// The game's own menus and in-game screens played with a gamepad or the arrow keys alone.
#include <string>

#include <gtest/gtest.h>

#include "ShippedLevel.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenControl.h"
#include "framework/screens/ScreenLose.h"
#include "framework/screens/ScreenMissionText.h"
#include "framework/screens/ScreenPause.h"
#include "framework/screens/ScreenVictory.h"
#include "missions/MissionController.h"
#include "platform/core/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace {

using namespace Construction;

// Press and release events carry the same device id, so they read as coming from one pad.
constexpr SDL_JoystickID kPad = 3;

class MenuFocus : public gw::test::ShippedLevel {
protected:
    void SetUp() override {
        // The flag belongs to the whole application and not to this test's world, so it is saved
        // here and put back in TearDown; otherwise later tests in the same process would inherit
        // the change.
        developmentBuild = gw::Application::isDevelopmentBuild();
        gw::Application::setDevelopmentBuild(false);  // the menu keeps its locks
    }
    void TearDown() override { gw::Application::setDevelopmentBuild(developmentBuild); }

    // A pad button down for a frame, then up.
    void padPress(SDL_GameControllerButton button) {
        // The frame between the two events lets the game see the button held before it comes up;
        // the second frame lets it see the release.
        input->handleEvent(gw::test::padButtonEvent(kPad, button, true));
        frame();
        input->handleEvent(gw::test::padButtonEvent(kPad, button, false));
        frame();
    }
    // The event system is looked up on every call, so the answer follows a change of scene. With
    // no focus it gives a readable word for failure messages.
    std::string focused() {
        const gw::Button* button = w->findFirst<gw::EventSystem>()->focusedButton();
        return button ? button->object().name() : "(none)";
    }
    // A missing panel and an inactive one both count as not shown.
    bool shown(const char* panelName) {
        const gw::SceneObject* panel = w->findObject(panelName);
        return panel && panel->activeInHierarchy();
    }

    bool developmentBuild = false;
};

TEST_F(MenuFocus, APadAloneWalksTheMenuToMissionZero) {
    // The stored number is an index from 0 while the button names count from 1, so 3 opens Level1
    // to Level4.
    w->settings().setInt("UNLOCKED_LEVEL", 3);
    ASSERT_TRUE(w->loadSceneNow("Menu").ok);
    frames(2);
    EXPECT_EQ(focused(), "Play");
    padPress(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(shown("ChaptersScreenPanel"));
    EXPECT_EQ(focused(), "Location0");
    padPress(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(focused(), "Location0") << "the other locations are still locked";
    padPress(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(shown("Missions0Panel"));
    EXPECT_EQ(focused(), "Level4") << "the newest open mission, to go on with";
    padPress(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(focused(), "Back") << "past the locked fifth and sixth";
    padPress(SDL_CONTROLLER_BUTTON_B);
    ASSERT_TRUE(shown("ChaptersScreenPanel")) << "B goes back";
    EXPECT_EQ(focused(), "Location0") << "where the player left it";
    padPress(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(focused(), "Level4");
    // Three steps lead from Level4 to Level1, whose mission has index 0 in the list checked below.
    padPress(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    padPress(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    padPress(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(focused(), "Level1");
    padPress(SDL_CONTROLLER_BUTTON_A);
    frames(3);
    ASSERT_EQ(w->activeScene().name(), "Game");
    const auto* missions = registered<MissionController>();
    ASSERT_NE(missions, nullptr);
    EXPECT_EQ(missions->currentMission.get(), missions->missions[0].get());
    EXPECT_TRUE(showing<ScreenMissionText>()) << "its briefing";
    EXPECT_EQ(focused(), "BriefingNext");
}

// The control screen leaves the arrows to driving; the pause screen over it takes them.
TEST_F(MenuFocus, ThePauseScreensButtonsAnswerTheArrowsThatDriveOnTheControlScreen) {
    ASSERT_TRUE(load(0));
    ASSERT_TRUE(toControlScreen());
    press(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(focused(), "(none)") << "driving: no button takes the arrows";

    // A fatal assertion inside a lambda leaves only the lambda. The calls are therefore wrapped in
    // ASSERT_NO_FATAL_FAILURE, which stops the test as well.
    const auto pause = [&] {
        press(SDL_SCANCODE_ESCAPE);
        ASSERT_TRUE(showing<ScreenPause>());
        EXPECT_EQ(focused(), "PausePlay") << "each pause starts on Play";
    };
    ASSERT_NO_FATAL_FAILURE(pause());
    press(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(focused(), "PauseRestart");
    press(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(focused(), "PauseMenu");
    // Two steps back from PauseMenu return the focus to PausePlay, so Enter resumes the game
    // instead of leaving it.
    press(SDL_SCANCODE_LEFT);
    press(SDL_SCANCODE_LEFT);
    press(SDL_SCANCODE_RETURN);
    EXPECT_TRUE(showing<ScreenControl>()) << "Play resumes";

    ASSERT_NO_FATAL_FAILURE(pause());
    press(SDL_SCANCODE_RIGHT);
    press(SDL_SCANCODE_RETURN);
    frames(3);
    EXPECT_EQ(w->activeScene().name(), "Game");
    EXPECT_TRUE(showing<ScreenMissionText>()) << "Restart: the mission starts over";

    // The restart ended on the briefing, so the control screen has to be reached again before
    // Escape can open the pause screen.
    ASSERT_TRUE(toControlScreen());
    ASSERT_NO_FATAL_FAILURE(pause());
    press(SDL_SCANCODE_RIGHT);
    press(SDL_SCANCODE_RIGHT);
    press(SDL_SCANCODE_RETURN);
    frames(3);
    EXPECT_EQ(w->activeScene().name(), "Menu");
}

// Escape pauses and Escape again plays on, from the drive screen and from a work screen.
TEST_F(MenuFocus, EscapeOnThePauseScreenPlaysOn) {
    ASSERT_TRUE(load(11));
    ASSERT_TRUE(toControlScreen());
    // The mode carries over between passes: the first stays on the drive screen, and the second
    // presses M once and does its pauses from the work screen.
    for (const bool working : {false, true}) {
        if (working)
            press(SDL_SCANCODE_M);
        const ScreenControl::DrivingMode mode =
            working ? ScreenControl::DrivingMode::WORKMODE : ScreenControl::DrivingMode::DRIVEMODE;
        const std::string where = working ? "work screen" : "drive screen";
        ASSERT_TRUE(controlScreenShownIn(registered<GUIController>(), mode)) << where;
        // Repeating the cycle shows that closing the pause screen leaves Escape ready to open it
        // again.
        for (int pauses = 0; pauses < 3; ++pauses) {
            press(SDL_SCANCODE_ESCAPE);
            ASSERT_TRUE(showing<ScreenPause>()) << where;
            press(SDL_SCANCODE_ESCAPE);
            EXPECT_FALSE(showing<ScreenPause>()) << where << ", pause " << pauses;
            // The mode is checked too, since coming back to the drive screen after pausing on the
            // work screen would also close the pause.
            EXPECT_TRUE(controlScreenShownIn(registered<GUIController>(), mode))
                << where << ", pause " << pauses;
            // Waits 0, 1 and then 2 extra frames, so the next Escape comes at a different distance
            // from the last, including straight after it.
            frames(pauses);
        }
    }
}

// A mission's end starts on the button that goes on: Next after a win, Restart after a loss.
TEST_F(MenuFocus, TheEndOfAMissionStartsOnTheButtonThatGoesOn) {
    ASSERT_TRUE(load(0));
    ASSERT_TRUE(toControlScreen());
    auto* gui = registered<GUIController>();
    // The end screens are opened directly, without playing the mission to a result, because only
    // their focus is tested here.
    gui->showScreen<ScreenVictory>();
    // A frame passes before the focus is read, giving the newly shown screen time to take it.
    frame();
    EXPECT_EQ(focused(), "VictoryNext");
    press(SDL_SCANCODE_LEFT);
    EXPECT_EQ(focused(), "VictoryRestart");
    press(SDL_SCANCODE_LEFT);
    EXPECT_EQ(focused(), "VictoryMenu");
    // The lose screen replaces the victory screen while VictoryMenu has the focus, so this also
    // shows that the focus moves to the new screen's own button.
    gui->showScreen<ScreenLose>();
    frame();
    EXPECT_EQ(focused(), "LoseRestart");
    press(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(focused(), "LoseMenu");
}

}  // namespace
