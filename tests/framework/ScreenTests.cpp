// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "framework/registry/MainController.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenLoading.h"
#include "framework/screens/ScreenStart.h"
#include "framework/screens/ScreenVictory.h"
#include "support/TestWorld.h"
#include "vehicles/PlayerController.h"

namespace {

using namespace Construction;
using gw::test::TestWorld;
using Mode = ScreenControl::DrivingMode;

// A level with two control screens for the lorry's drive mode, one for its work mode, a pausing
// pause-like start screen, a pausing victory screen and a loading screen (not pausing).
constexpr const char* level = R"({"objects": [
    {"name": "Main", "components": [{"type": "MainController", "fields": {"controllers": ["gui", "player"]}}]},
    {"id": "gui", "name": "Gui", "components": [{"type": "GUIController", "fields": {"screens": ["hiddenLose"]}}]},
    {"id": "player", "name": "Player", "components": [{"type": "PlayerController", "fields": {"cars": ["lorry", "lorry2"]}}]},
    {"id": "lorry", "name": "Lorry", "components": [{"type": "Vehicle", "fields": {"carType": "Track"}}]},
    {"id": "lorry2", "name": "Lorry2", "components": [{"type": "Vehicle", "fields": {"carType": "Track"}}]},
    {"name": "Drive1", "components": [{"type": "ScreenControl", "fields": {"type": "Track", "ScreenMode": "DRIVEMODE", "canvases": ["d1"]}}],
     "children": [{"id": "d1", "name": "Drive1Panel"}]},
    {"name": "Drive2", "components": [{"type": "ScreenControl", "fields": {"type": "Track", "ScreenMode": "DRIVEMODE", "canvases": ["d2"]}}],
     "children": [{"id": "d2", "name": "Drive2Panel"}]},
    {"name": "Work", "components": [{"type": "ScreenControl", "fields": {"type": "Track", "ScreenMode": "WORKMODE", "canvases": ["wk"]}}],
     "children": [{"id": "wk", "name": "WorkPanel"}]},
    {"name": "Pause", "components": [{"type": "ScreenStart", "fields": {"screenPauseGame": true, "canvases": ["p"]}}],
     "children": [{"id": "p", "name": "PausePanel"}]},
    {"name": "Victory", "components": [{"type": "ScreenVictory", "fields": {"screenPauseGame": true, "canvases": ["v"]}}],
     "children": [{"id": "v", "name": "VictoryPanel"}]},
    {"name": "Loading", "components": [{"type": "ScreenLoading", "fields": {"canvases": ["l"]}}],
     "children": [{"id": "l", "name": "LoadingPanel"}]},
    {"id": "hiddenLose", "name": "Lose", "active": false, "components": [{"type": "ScreenLose"}]},
    {"name": "Unlisted", "active": false, "components": [{"type": "ScreenLoading"}]}]})";

// Checks which screen the GUIController shows, what that does to the time scale, and how the
// player's vehicle picks its control screen. The fixture loads the level above and runs one frame
// so that the screens are collected, then fetches both controllers from the registry. The tests
// switch screens through gui or player and observe the result through the panels' switches, the
// active screen and the world's time.
class Screens : public ::testing::Test {
protected:
    void SetUp() override {
        registerGameComponents();
        w.load(level);
        w.frame();
        gui = MainController::instance()->GetController<GUIController>();
        player = MainController::instance()->GetController<PlayerController>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // pointers without a check of their own.
        ASSERT_TRUE(gui && player);
    }
    // Searches only the direct children of the scene's roots, which is where the level puts its
    // panels. It reads the panel's own switch, not that of its parents. An unknown name also gives
    // false, so a misspelt panel looks like a hidden one.
    bool panelOn(const char* name) {
        for (gw::SceneObject* root : w->activeScene().roots()) {
            for (gw::Node* c : root->node().children()) {
                if (c->object().name() == name)
                    return c->object().activeSelf();
            }
        }
        return false;
    }
    // Counts only the control screens, in the order of gui->screens, so other screens in between
    // do not shift the index. An index past the last one makes at() throw instead of reading
    // beyond the vector.
    ScreenControl* control(int index) {
        std::vector<ScreenControl*> all;
        for (const auto& s : gui->screens) {
            if (auto* c = dynamic_cast<ScreenControl*>(s.get()))
                all.push_back(c);
        }
        return all.at(static_cast<std::size_t>(index));
    }
    TestWorld w;
    GUIController* gui = nullptr;
    PlayerController* player = nullptr;
};

TEST_F(Screens, CreationFindsActiveScreensAfterTheAuthoredOnes) {
    ASSERT_EQ(gui->screens.size(), 7u)
        << "authored Lose + six active screens; the unlisted inactive one is not found";
    // Lose is inactive like the unlisted screen, but it is in the list because the scene text
    // names it in "screens". Authored entries come before the found ones.
    EXPECT_EQ(gui->screens.front()->object().name(), "Lose");
    EXPECT_FALSE(gui->activeScreen.exists());
}

TEST_F(Screens, OneScreenAtATime) {
    gui->showScreen(CarType::Track, Mode::WORKMODE);
    EXPECT_TRUE(panelOn("WorkPanel"));
    EXPECT_FALSE(panelOn("Drive1Panel"));
    gui->showScreen<ScreenLoading>();
    EXPECT_TRUE(panelOn("LoadingPanel"));
    EXPECT_FALSE(panelOn("WorkPanel"));
    EXPECT_TRUE(gui->isActiveScreen<ScreenLoading>());
}

TEST_F(Screens, PausingScreensHoldTheTimeScale) {
    gui->showScreen(CarType::Track, Mode::DRIVEMODE);
    // Follows the time scale through a chain of screens: 0 on the start screen, 1 on the lorry's
    // control screen, 0 on victory and 1 on loading.
    gui->showScreen<ScreenStart>();  // the pausing screen
    EXPECT_EQ(w->time().timeScale, 0.0f);
    gui->showScreenForCurrentCar();  // no current car: nothing changes
    EXPECT_EQ(w->time().timeScale, 0.0f);
    // With a current car the same call now finds a screen. The lorry is in drive mode, so the
    // first of the two drive screens is shown, and leaving the pausing screen sets the time scale
    // back to 1.
    player->currentCar = player->FindCarByType(CarType::Track);
    gui->showScreenForCurrentCar();
    EXPECT_EQ(w->time().timeScale, 1.0f);
    EXPECT_EQ(gui->activeScreen.get(), control(0));

    gui->showScreen<ScreenVictory>();
    EXPECT_EQ(w->time().timeScale, 0.0f);
    gui->showScreen<ScreenLoading>();
    EXPECT_EQ(w->time().timeScale, 1.0f) << "leaving a pausing screen resumes before a scene load";

    // This pause belongs to no screen. Loading and Work are both non-pausing, so switching between
    // them must not touch the time scale, and only ResumeGame() ends the pause.
    gui->PauseGame();
    gui->showScreen(CarType::Track, Mode::WORKMODE);
    EXPECT_EQ(w->time().timeScale, 0.0f) << "between non-pausing screens a manual pause lasts";
    gui->ResumeGame();
    EXPECT_EQ(w->time().timeScale, 1.0f);
}

TEST_F(Screens, MissingScreenLogsItsClassNameAndChangesNothing) {
    w.load(R"({"objects": [{"name": "Gui", "components": [{"type": "GUIController"}]},
                          {"name": "Loading", "components": [{"type": "ScreenLoading"}]}]})");
    // This scene text has no MainController, so the controller is looked up in the world and not
    // through a registry.
    auto* lone = w->findFirst<GUIController>();
    // A screen must be active first, otherwise the checks below could not tell "nothing changed"
    // from "nothing was ever shown".
    lone->showScreen<ScreenLoading>();
    gw::LogCapture log;
    lone->showScreen<ScreenVictory>();
    EXPECT_TRUE(log.contains(gw::LogLevel::Error, "Not found screen ScreenVictory to show"));
    EXPECT_TRUE(lone->isActiveScreen<ScreenLoading>());
    lone->showScreen(CarType::Dozer, Mode::DRIVEMODE);
    EXPECT_TRUE(lone->isActiveScreen<ScreenLoading>()) << "no control screen: the old one stays";
}

TEST_F(Screens, FirstOfSeveralControlScreensIsChosenAndCompared) {
    gui->showScreen(CarType::Track, Mode::DRIVEMODE);
    EXPECT_EQ(gui->activeScreen.get(), control(0));
    EXPECT_TRUE(gui->isActiveScreen<ScreenControl>());
    gui->showScreen(control(1));
    EXPECT_EQ(gui->activeScreen.get(), control(1));
    // The active screen is itself a ScreenControl, yet the answer is false: the query compares the
    // active screen with the first one of that type, here control(0), and not with the type alone.
    EXPECT_FALSE(gui->isActiveScreen<ScreenControl>()) << "only the first control screen counts";
}

TEST_F(Screens, ModeSwitchTellsTheListenerAndShowsTheMatchingScreen) {
    Vehicle* lorry = player->FindCarByType(CarType::Track);
    // Both lorries have the type Track, so the order of the player's "cars" list decides.
    ASSERT_EQ(lorry->object().name(), "Lorry") << "the earlier of two vehicles of a kind";
    player->currentCar = lorry;
    std::vector<Mode> heard;
    // The listener holds heard by reference, so the vector has to outlive every mode switch made
    // on this vehicle.
    lorry->SetChangeListener([&](Mode m) { heard.push_back(m); });
    player->SwitchCarWorkingMode();
    EXPECT_TRUE(panelOn("WorkPanel"));
    player->SwitchCarWorkingMode();
    EXPECT_EQ(lorry->currentDriveMode, Mode::DRIVEMODE);
    EXPECT_TRUE(panelOn("Drive1Panel"));
    // Two switches give exactly two calls, each with the mode just entered: work first, then drive
    // again.
    EXPECT_THAT(heard, ::testing::ElementsAre(Mode::WORKMODE, Mode::DRIVEMODE));
    EXPECT_EQ(player->FindCarByType(CarType::Dozer), nullptr);
}

}  // namespace

namespace {
TEST_F(Screens, AuthoredButtonsShowAScreenByItsObject) {
    // Calls the method by its name with a scene object as argument, so the overload that looks for
    // a screen on that object is used.
    gui->call("showScreen", gw::Ref<gw::SceneObject>(w->findObject("Victory")));
    EXPECT_TRUE(gui->isActiveScreen<ScreenVictory>());
    // Drive1Panel is a child of the object that carries the control screen. The screen is looked
    // for on the given object only, not on its parent, so victory stays active.
    gui->call("showScreen", gw::Ref<gw::SceneObject>(w->findObject("Drive1Panel")));
    EXPECT_TRUE(gui->isActiveScreen<ScreenVictory>())
        << "an object without a screen changes nothing";
}
}  // namespace
