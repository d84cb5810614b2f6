// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <string>

#include <gtest/gtest.h>

#include "framework/menus/MenuManager.h"
#include "framework/progress/DataController.h"
#include "framework/registry/MainController.h"
#include "menus/MenuFixture.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/VT_Notifications.h"

namespace {

using Construction::DataController;
using Construction::MainController;

// Checks the main menu against stored progress: which level and location buttons open, and what a
// click on one sets off. Most tests store UNLOCKED_LEVEL, load the fixture's menu scene and run a
// frame, in which the menu reads the DataController and locks or opens its buttons; others load a
// small scene of their own to leave parts out. lockState turns each button into a letter, so a
// whole menu compares as one string. The data store outlives scene changes, so tests that cross
// scenes run two frames: one for the load and one for the handover.
constexpr gw::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr gw::Color white{1.0f, 1.0f, 1.0f, 1.0f};

// 'O' open (padlock off, white, interactable), 'L' locked (padlock on, grey, not interactable),
// '?' anything in between.
char lockState(const gw::SceneObject& button, const char* padlockPath, const char* tintPath) {
    // Both paths must exist below the button, as the nodes found are dereferenced unchecked.
    // Buttons with missing parts are therefore checked through the log instead.
    const auto* padlock = button.node().find(padlockPath)->object().getComponent<gw::Image>();
    const auto* tinted = button.node().find(tintPath)->object().getComponent<gw::Image>();
    const auto* widget = button.getComponent<gw::Button>();
    // All three signs have to agree. A button that only looks open, or that can be clicked while
    // grey, falls through to '?' and fails the comparison.
    if (!padlock->enabled() && tinted->color == white && widget->interactable)
        return 'O';
    if (padlock->enabled() && tinted->color == grey && !widget->interactable)
        return 'L';
    return '?';
}

class Menu : public gw::test::MenuFixture {
protected:
    // Searched for on every call, because loading a scene replaces the menu and a kept reference
    // would be left dangling.
    MenuManager& menu() { return *w->findFirst<MenuManager>(); }
    std::string levels() {
        std::string states;
        for (const auto& button : menu().levelButtons)
            states += lockState(*button, "Mask/Lock", "Mask/ImageCar");
        return states;
    }
    std::string locations() {
        std::string states;
        for (const LocationLevel& location : menu().locationButtons)
            states +=
                lockState(*location.locationButton, "ImageMask/ImageLock", "ImageMask/ImageBG");
        return states;
    }
    gw::Button& levelButton(const char* name) {
        return *w->findObject(name)->getComponent<gw::Button>();
    }
};

struct ProgressCase {
    int unlockedLevel;
    const char* levels;     // the fixture's ten level buttons
    const char* locations;  // its locations, opening at 0, 4 and 8
};

// Joins the menu helpers with a parameter, so each row of the table below runs as a test with a
// fresh world.
class MenuProgress : public Menu, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(MenuProgress, OpensMissionsUpToLevelUnlocedAndLocationsByEnableOnLevel) {
    // Progress is the zero-based index of the last open level. With 4 stored, indexes 0 to 4 open,
    // which makes five O's, and of the locations opening at 0, 4 and 8 the first two are open.
    // That is also why -1 opens nothing at all.
    openWithProgress("Menu", GetParam().unlockedLevel);
    EXPECT_EQ(levels(), GetParam().levels);
    EXPECT_EQ(locations(), GetParam().locations);
}

INSTANTIATE_TEST_SUITE_P(Table, MenuProgress,
                         ::testing::Values(
                             // unlocked  levels        locations
                             ProgressCase{-1, "LLLLLLLLLL", "LLL"},
                             ProgressCase{0, "OLLLLLLLLL", "OLL"},
                             ProgressCase{4, "OOOOOLLLLL", "OOL"},
                             ProgressCase{7, "OOOOOOOOLL", "OOL"},
                             ProgressCase{8, "OOOOOOOOOL", "OOO"},
                             // more progress than buttons: every button opens, and no more
                             ProgressCase{25, "OOOOOOOOOO", "OOO"}));

TEST_F(Menu, DevelopmentBuildOpensEverything) {
    // SetUp switched development behaviour off, so it is switched on before the scene loads.
    // TearDown puts the original setting back, which keeps this from reaching other tests.
    gw::Application::setDevelopmentBuild(true);
    openWithProgress("Menu", 0);
    EXPECT_EQ(levels(), "OOOOOOOOOO");
    EXPECT_EQ(locations(), "OOO");
    // The store holds 105 although 0 was saved, a value beyond every level index and location
    // threshold of this menu.
    EXPECT_EQ(menu().data->levelUnloced, 105);
}

TEST_F(Menu, StartResumesTimeAndSchedulesTheReminder) {
    // Time is stopped before the menu opens, as it would be after leaving a paused level. Starting
    // the menu has to set it running again.
    w->setTimeScale(0.0f);
    openWithProgress("Menu", 0);
    EXPECT_EQ(w->time().timeScale, 1.0f);
    ASSERT_TRUE(VT_Notifications::instance);
    const VT_Notifications::Notification& sent = VT_Notifications::instance->notification;
    EXPECT_EQ(sent.title, "Break time is over!");
    EXPECT_EQ(sent.message, "Let's get back to work!");
    EXPECT_EQ(sent.delay, 86400);
}

TEST_F(Menu, StartsWithoutAReminderComponent) {
    w.load(R"({"objects": [
        {"name": "Main", "components": [{"type": "MainController", "fields": {"controllers": ["data"]}}]},
        {"id": "data", "name": "Data", "components": [{"type": "DataController"}]},
        {"name": "Menu", "components": [{"type": "MenuManager"}]}]})");
    // Capturing starts after the load, so what must stay silent is the menu's first frame without
    // a VT_Notifications component.
    gw::LogCapture log;
    w.frame();
    EXPECT_FALSE(VT_Notifications::instance);
    EXPECT_TRUE(log.lines().empty()) << log.texts().front();
}

TEST_F(Menu, LevelButtonStartsItsMissionWithTheLoadingPanelsShown) {
    openWithProgress("Menu", 4);
    // With progress 4, the third button has index 2 and is open. LoadGame takes the number as
    // shown to the player and stores it less one, so 3 becomes mission 2.
    levelButton("Level3").click();  // authored: LoadGame(3)
    EXPECT_EQ(DataController::Instance()->currentMission, 2) << "level numbers are 1-based";
    EXPECT_TRUE(menu().loadingMenu->activeSelf());
    EXPECT_TRUE(menu().loadingCanvas->activeSelf());
    // The click only requests the scene. The menu is still there at this point, which is what lets
    // the loading panels be seen.
    EXPECT_TRUE(w->sceneLoadPending());

    w.frames(2);  // the load ends the first frame; the level's own store hands over in the next
    EXPECT_EQ(w->activeScene().name(), "Game");
    EXPECT_EQ(MainController::instance()->GetController<DataController>()->currentMission, 2)
        << "the level reads the surviving store";
}

TEST_F(Menu, LockedLevelButtonDoesNothing) {
    openWithProgress("Menu", 4);
    // The ninth button has index 8, above the stored 4, so it is not interactable and the click
    // never reaches LoadGame.
    levelButton("Level9").click();
    EXPECT_EQ(DataController::Instance()->currentMission, 0);
    EXPECT_FALSE(w->sceneLoadPending());
    EXPECT_FALSE(menu().loadingMenu->activeSelf());
}

TEST_F(Menu, LevelNumberBelowOneIsRefused) {
    openWithProgress("Menu", 4);
    gw::LogCapture log;
    // Called directly, since no button is needed to pass a wrong number. Less one, 0 would become
    // mission -1, so it must be refused before the store is changed or a load is requested.
    menu().LoadGame(0);
    EXPECT_TRUE(log.contains(gw::LogLevel::Error, "level numbers start at 1, got 0"));
    EXPECT_EQ(DataController::Instance()->currentMission, 0);
    EXPECT_FALSE(w->sceneLoadPending());
}

TEST_F(Menu, ReturningFromAPausedLevelShowsTheStoredProgressAtNormalSpeed) {
    openWithProgress("Menu", 3);
    levelButton("Level2").click();
    w.frames(2);
    // The same store object lives through the loads on both sides, so this pointer stays usable
    // after the level's scene is gone.
    DataController* survivor = DataController::Instance();
    survivor->levelUnloced = survivor->currentMission = 5;  // as the next-mission button does
    survivor->Save();
    w->setTimeScale(0.0f);  // a pausing victory screen

    w->loadScene("Menu");
    w.frames(2);  // load; then the menu's own store hands over and the menu starts
    EXPECT_EQ(w->time().timeScale, 1.0f);
    // Progress 5 opens indexes 0 to 5, six buttons, where the menu first opened with 3 would show
    // four.
    EXPECT_EQ(levels(), "OOOOOOLLLL");
    EXPECT_FALSE(menu().data) << "the menu's own store has handed over and is gone";

    gw::LogCapture log;
    // The menu's data reference is empty by now, so a later update has to get the store from the
    // registry. It must do so without logging an error and with the same result.
    menu().UpdateAllowedLevels();
    EXPECT_TRUE(log.lines().empty()) << "the registry's surviving store serves later updates";
    EXPECT_EQ(levels(), "OOOOOOLLLL");
}

TEST_F(Menu, ButtonsWithoutTheirPartsAreReportedAndTheOthersStillWork) {
    // This scene is loaded from text and not through openWithProgress, so the progress is stored
    // by hand before the load.
    w->settings().setInt("UNLOCKED_LEVEL", 0);
    // Set up before the load so that every report is caught, whether it comes while loading or in
    // the first frame.
    gw::LogCapture log;
    w.load(R"({"objects": [
        {"name": "Main", "components": [{"type": "MainController", "fields": {"controllers": ["data"]}}]},
        {"id": "data", "name": "Data", "components": [{"type": "DataController"}]},
        {"name": "Menu", "components": [{"type": "MenuManager", "fields": {
            "levelButtons": ["good", "bare", "noButton", null],
            "locationButtons": [{"locationButton": "noMask"}, {"locationButton": null}]}}]},
        {"id": "good", "name": "Good", "components": [{"type": "Button"}], "children": [
            {"name": "Mask", "children": [{"name": "Lock", "components": [{"type": "Image"}]},
                                       {"name": "ImageCar", "components": [{"type": "Image"}]}]}]},
        {"id": "bare", "name": "Bare", "components": [{"type": "Button"}]},
        {"id": "noButton", "name": "NoButton", "children": [
            {"name": "Mask", "children": [{"name": "Lock", "components": [{"type": "Image"}]},
                                       {"name": "ImageCar", "components": [{"type": "Image"}]}]}]},
        {"id": "noMask", "name": "NoMask", "components": [{"type": "Button"}]}]})");
    w.frame();
    // The complete button has index 0 and progress is 0, so it must open even though its
    // neighbours in the list are broken.
    EXPECT_EQ(lockState(*w->findObject("Good"), "Mask/Lock", "Mask/ImageCar"), 'O');
    EXPECT_TRUE(log.contains(gw::LogLevel::Error,
                             "Menu button Bare has no image on its child \"Mask/Lock\""));
    EXPECT_TRUE(log.contains(gw::LogLevel::Error,
                             "Menu button Bare has no image on its child \"Mask/ImageCar\""));
    EXPECT_TRUE(log.contains(gw::LogLevel::Error, "Menu button NoButton has no UI button"));
    // Indexes in these reports count from 0: the null entry is the fourth in levelButtons, and the
    // missing location below is the second in its list.
    EXPECT_TRUE(log.contains(gw::LogLevel::Error, "Menu: level button 3 is missing"));
    EXPECT_TRUE(log.contains(gw::LogLevel::Error,
                             "Menu button NoMask has no image on its child \"ImageMask/ImageBG\""));
    EXPECT_TRUE(log.contains(gw::LogLevel::Error, "Menu: location button 1 is missing"));
    // Its index 1 lies above the progress of 0. There is no padlock to show and no picture to
    // tint, but the button itself must still be made unclickable.
    EXPECT_FALSE(w->findObject("Bare")->getComponent<gw::Button>()->interactable)
        << "what can be locked is locked";
}

TEST_F(Menu, WithoutAStoreEverythingStaysLocked) {
    gw::LogCapture log;
    // There is neither a MainController nor a DataController here, so the menu has no progress to
    // read and treats that as nothing unlocked.
    w.load(R"({"objects": [
        {"name": "Menu", "components": [{"type": "MenuManager", "fields": {"levelButtons": ["l"]}}]},
        {"id": "l", "name": "Level1", "components": [{"type": "Button"}], "children": [
            {"name": "Mask", "children": [{"name": "Lock", "components": [{"type": "Image"}]},
                                       {"name": "ImageCar", "components": [{"type": "Image"}]}]}]}]})");
    w.frame();
    EXPECT_EQ(levels(), "L");
    EXPECT_TRUE(log.contains(gw::LogLevel::Error, "no DataController in the scene's registry"));
    // The number is valid this time, so the only thing that stops the load is that there is no
    // store to hold the chosen mission.
    menu().LoadGame(1);
    EXPECT_FALSE(w->sceneLoadPending());
}

}  // namespace
