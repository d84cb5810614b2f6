// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "framework/buttons/MenuButton.h"
#include "framework/buttons/NextLevelButton.h"
#include "framework/buttons/PauseButton.h"
#include "framework/buttons/PlayButton.h"
#include "framework/buttons/Restart.h"
#include "framework/progress/DataController.h"
#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenVictory.h"
#include "missions/LevelTest.h"

namespace {

using namespace Construction;
using missions_test::LevelTest;

// The test level and menu as scene files, opened by name as the buttons do.
class InGameButtons : public LevelTest {
protected:
    // The scenes go into the catalogue before the first load, since both loadSceneNow() and the
    // buttons find them by name. The frame afterwards lets the level start before a test clicks
    // anything.
    void SetUp() override {
        LevelTest::SetUp();
        w->catalog().addScene("Game", missions_test::levelPath());
        w->catalog().addScene("Menu", missions_test::menuPath());
        ASSERT_TRUE(w->loadSceneNow("Game").ok);
        w.frame();
    }
    // Puts the button on a new object and calls Click() at once, so the click must work before any
    // frame has run for that object.
    template <typename Button>
    void click() {
        w.spawn("Button").addComponent<Button>().Click();
    }
    // Runs the frame that loads the asked-for scene and the new scene's first frame.
    void openAskedScene() { w.frames(2); }
    // Fetches the instance on every call, so no reference is held across a scene change. A
    // DataController must exist, as the pointer is not checked.
    DataController& store() { return *DataController::Instance(); }
};

TEST_F(InGameButtons, NextMissionStoresProgressAndStartsTheNextMission) {
    struct Case {
        const char* what;
        int mission, unlocked, stored;              // before the click
        int nextMission, nextUnlocked, nextStored;  // after it
        const char* starts;
    };
    // Progress only ever rises. After mission 3 the next is 4, which lifts both values from 3 to 4
    // but leaves a stored 7 alone. Replaying mission 1 leads to 2, below the 5 already open.
    // Mission 9 is the last, so the next wraps to 0 and neither value changes.
    const Case cases[] = {
        // what                                  before      after       level starts
        {"after mission 3 of 10", 3, 3, 3, 4, 4, 4, "Mission4"},
        {"a higher stored value stays", 3, 3, 7, 4, 4, 7, "Mission4"},
        {"after the last mission: 0, nothing stored", 9, 9, 5, 0, 9, 5, "Mission0"},
        {"a replay keeps later missions open", 1, 5, 5, 2, 5, 5, "Mission2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set afresh in each case, because the previous click and level load have changed these
        // values.
        store().currentMission = c.mission;
        store().levelUnloced = c.unlocked;
        w->settings().setInt("UNLOCKED_LEVEL", c.stored);
        registered<GUIController>()->showScreen<ScreenVictory>();  // pauses
        click<NextLevelButton>();
        // Checked before the new scene loads: the click itself updates and stores the progress.
        EXPECT_EQ(store().currentMission, c.nextMission);
        EXPECT_EQ(store().levelUnloced, c.nextUnlocked);
        EXPECT_EQ(w->settings().getInt("UNLOCKED_LEVEL"), c.nextStored);
        EXPECT_EQ(activeScreen(), "Loading");
        EXPECT_EQ(w->time().timeScale, 1.0f) << "leaving the victory screen lifts its pause";
        openAskedScene();
        ASSERT_NE(running(), nullptr);
        EXPECT_EQ(running()->object().name(), c.starts);
    }
}

TEST_F(InGameButtons, RestartReloadsTheLevelForTheSameMission) {
    store().currentMission = 2;
    click<Restart>();
    EXPECT_EQ(activeScreen(), "Loading");
    openAskedScene();
    EXPECT_FALSE(log.contains(gw::LogLevel::Error, "No scene named"));
    EXPECT_EQ(w->activeScene().name(), "Game") << "\"game\" reaches the level scene";
    EXPECT_EQ(running()->object().name(), "Mission2");
    EXPECT_EQ(store().currentMission, 2);
}

TEST_F(InGameButtons, MenuButtonLeavesForTheMenu) {
    click<MenuButton>();
    // The click only asks for the scene and puts up the loading screen; the scene changes in the
    // frames that follow.
    EXPECT_EQ(activeScreen(), "Loading");
    openAskedScene();
    EXPECT_EQ(w->activeScene().name(), "Menu");
}

TEST_F(InGameButtons, PauseStopsGameTimeUntilPlayResumes) {
    // Completes the task after 2 s of game time. The 3 s run while paused would be enough to fire
    // it if the pause did not hold the timer.
    task("Drive").invoke("Progress", 2.0f);
    click<PauseButton>();
    EXPECT_EQ(activeScreen(), "PausePanel");
    EXPECT_EQ(w->time().timeScale, 0.0f);
    w.run(3.0f);
    EXPECT_EQ(activeScreen(), "PausePanel") << "a paused timer does not complete the task";
    EXPECT_EQ(task("Drive").repeatAmount, 1);

    click<PlayButton>();
    EXPECT_EQ(activeScreen(), "LorryDrive") << "back to the current car's control screen";
    EXPECT_EQ(w->time().timeScale, 1.0f);
    // None of the 2 s had passed before the pause, so the full delay is still to run; 2.1 s just
    // covers it.
    w.run(2.1f);
    EXPECT_EQ(activeScreen(), "Victory");
}

}  // namespace
