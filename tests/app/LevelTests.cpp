// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// The game's own Menu and Game scenes played from the menu to the next mission, headless, with
// the player's inputs only: axes for driving and taps on on-screen buttons.
#include <gtest/gtest.h>

#include "ShippedLevel.h"
#include "app/autoplay/Autopilot.h"
#include "framework/menus/MenuManager.h"
#include "framework/registry/Registered.h"
#include "framework/screens/ScreenMissionText.h"
#include "framework/screens/ScreenVictory.h"
#include "missions/MissionController.h"
#include "navigation/TaskReach.h"
#include "navigation/WayPoint.h"
#include "platform/core/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "vehicles/PlayerController.h"

namespace {

using namespace Construction;

class Level : public gw::test::ShippedLevel {
protected:
    void SetUp() override {
        developmentBuild = gw::Application::isDevelopmentBuild();
        gw::Application::setDevelopmentBuild(false);  // the menu keeps its locks
    }
    void TearDown() override { gw::Application::setDevelopmentBuild(developmentBuild); }

    // The game starts on its Menu scene.
    void startTheGame() {
        ASSERT_TRUE(w->loadSceneNow("Menu").ok);
        frames(2);
    }
    // From the menu's start screen: Play, the first location, then the level's button (1-based,
    // as the buttons read); the level scene then starts.
    void startLevelFromTheMenu(int level) {
        tap("Play");
        tap("Location0");
        tap(("Level" + std::to_string(level)).c_str());
        frames(3);
        ASSERT_EQ(w->activeScene().name(), "Game");
    }
    static bool victory() { return showing<ScreenVictory>(); }
    std::string textOf(const char* objectName) {
        gw::SceneObject* o = w->findObject(objectName);
        return o ? o->getComponent<gw::Text>()->text : "(hidden)";
    }
    // The mission opens with its briefing; the player taps on through every slide, which are
    // counted, the last one's button starting the mission.
    void readTheBriefing() {
        ASSERT_TRUE(showing<ScreenMissionText>()) << "the mission opens with its briefing";
        const std::size_t slides = runningMission()->discription.size();
        for (std::size_t slide = 1; slide <= slides && showing<ScreenMissionText>(); ++slide) {
            EXPECT_EQ(textOf("SlideCount"), std::to_string(slide) + "/" + std::to_string(slides));
            EXPECT_EQ(textOf("BriefingNextLabel"), slide == slides ? "Start" : "Next");
            tap("BriefingNext");
        }
        ASSERT_FALSE(showing<ScreenMissionText>()) << "the last slide closes the briefing";
    }
    // Plays with the autopilot until `done` holds or the game-time limit passes.
    bool playUntil(const std::function<bool()>& done, float gameSeconds) {
        Autopilot pilot(w.world());
        const double until = w->time().time + gameSeconds;
        // Pausing screens hold game time: the frame cap keeps a stuck run from spinning on.
        const int maxFrames = static_cast<int>(gameSeconds * 60.0f) + 600;
        for (int i = 0; i < maxFrames && w->time().time < until; ++i) {
            if (pilot.update() == Autopilot::State::Failed) {
                ADD_FAILURE() << pilot.failure();
                return false;
            }
            frame();
            if (done())
                return true;
        }
        return false;
    }
    MultiMission* runningMission() {
        auto* missions = registered<MissionController>();
        return missions ? missions->currentMission.get() : nullptr;
    }

    bool developmentBuild = false;
};

TEST_F(Level, TheMenusAnswerKeysFromPlayToAnOpenMissionsBriefing) {
    w->settings().setInt("UNLOCKED_LEVEL", 1);
    startTheGame();
    const auto shown = [&](const char* screenObject) {
        const gw::SceneObject* panel = w->findObject(screenObject);
        return panel && panel->activeInHierarchy();
    };
    press(SDL_SCANCODE_RETURN);
    EXPECT_TRUE(shown("ChaptersScreenPanel")) << "Enter plays";
    press(SDL_SCANCODE_BACKSPACE);
    EXPECT_TRUE(shown("StartScreenPanel")) << "Backspace goes back";
    press(SDL_SCANCODE_RETURN);
    press(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(shown("StartScreenPanel")) << "so does Escape";
    press(SDL_SCANCODE_RETURN);
    press(SDL_SCANCODE_1);
    EXPECT_TRUE(shown("Missions0Panel")) << "1: the first location";
    press(SDL_SCANCODE_3);
    frames(3);
    EXPECT_EQ(w->activeScene().name(), "Menu") << "3: the third mission is still locked";
    press(SDL_SCANCODE_2);
    frames(3);
    ASSERT_EQ(w->activeScene().name(), "Game") << "2: the second mission, open";
    EXPECT_EQ(runningMission(), registered<MissionController>()->missions[1].get());
    EXPECT_TRUE(showing<ScreenMissionText>());
}

TEST_F(Level, FromTheMenuThroughTwoDrivesToTheNextMissionsShow) {
    w->settings().setInt("UNLOCKED_LEVEL", 2);
    startTheGame();
    auto* menu = w->findFirst<MenuManager>();
    ASSERT_NE(menu, nullptr);
    for (std::size_t i = 0; i < menu->levelButtons.size(); ++i) {
        const auto* button = menu->levelButtons[i]->getComponent<gw::Button>();
        EXPECT_EQ(button->interactable, i <= 2) << "level button " << i;
    }

    ASSERT_NO_FATAL_FAILURE(startLevelFromTheMenu(3));
    MultiMission* mission = runningMission();
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission, registered<MissionController>()->missions[2].get()) << "mission index 2";

    // The briefing is up first; the first reach task has already placed the lorry on its start.
    auto* reach = dynamic_cast<TaskReach*>(mission->currentTask.get());
    ASSERT_NE(reach, nullptr);
    Vehicle* lorry = registered<PlayerController>()->currentCar.get();
    ASSERT_EQ(lorry->carType, CarType::Track);
    EXPECT_LT(glm::distance(lorry->node().position(), reach->pointStart->node().position()), 1.0f);
    ASSERT_GE(reach->wayPoints.size(), 3u);
    for (const auto& p : reach->wayPoints)
        EXPECT_TRUE(p->object().activeInHierarchy()) << "the route is lit";
    ASSERT_NO_FATAL_FAILURE(readTheBriefing());

    ASSERT_TRUE(playUntil(victory, 600.0f)) << "the two drives end in the victory";

    ASSERT_NO_FATAL_FAILURE(tap("VictoryNext"));
    frames(3);
    EXPECT_EQ(w->settings().getInt("UNLOCKED_LEVEL"), 3) << "progress stored";
    ASSERT_EQ(w->activeScene().name(), "Game");
    mission = runningMission();
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission, registered<MissionController>()->missions[3].get());
    Task* show = mission->currentTask.get();
    ASSERT_NE(show, nullptr);
    ASSERT_NO_FATAL_FAILURE(readTheBriefing());

    // Past the briefing, the show runs on game time only: a pause holds it.
    ASSERT_TRUE(playUntil([&] { return w->findObject("LookPause") != nullptr; }, 5.0f));
    const double started = w->time().time;
    ASSERT_NO_FATAL_FAILURE(tap("LookPause"));
    EXPECT_EQ(w->time().timeScale, 0.0f);
    EXPECT_EQ(textOf("MissionName"), mission->missionName) << "the pause screen's title";
    frames(60 * 30);
    EXPECT_EQ(show->repeatAmount, 1) << "paused: the show waits";
    ASSERT_NO_FATAL_FAILURE(tap("PausePlay"));
    EXPECT_EQ(w->time().timeScale, 1.0f);
    ASSERT_TRUE(playUntil(victory, 60.0f));
    EXPECT_GT(w->time().time - started, 14.0f) << "three shots of five seconds of game time";
}

// The second leg runs across the tip's open ground from wherever the lorry stopped in the bay, so
// a driver arrives some metres off the tip's key point: the gate is met with the lorry's side
// 8 m from the point.
TEST_F(Level, TheTipsFinishGateIsMetWellToTheSideOfItsPoint) {
    ASSERT_TRUE(load("Depot to tip"));
    frames(2);
    ASSERT_TRUE(toControlScreen());
    MultiMission* mission = runningMission();
    ASSERT_NE(mission, nullptr);
    ASSERT_TRUE(playUntil([&] { return mission->currentTaskId == 2; }, 300.0f))
        << "the first leg ends at the pit's bay";
    auto* leg = dynamic_cast<TaskReach*>(mission->currentTask.get());
    ASSERT_NE(leg, nullptr);

    Vehicle* lorry = registered<PlayerController>()->currentCar.get();
    const glm::vec3 tip = leg->pointFinish->node().position();
    const float halfWidth = 1.25f;
    lorry->node().setPosition(tip + lorry->node().right() * (8.0f + halfWidth) +
                              glm::vec3(0.0f, 0.5f, 0.0f));
    frames(60);
    EXPECT_TRUE(victory()) << "the lorry's side stands 8 m from the tip's point";
}

TEST_F(Level, AWinUnlocksTheNextMissionAndTheLockSurvivesARestart) {
    startTheGame();
    ASSERT_NO_FATAL_FAILURE(startLevelFromTheMenu(1));
    ASSERT_NO_FATAL_FAILURE(readTheBriefing());
    ASSERT_TRUE(playUntil(victory, 300.0f));
    ASSERT_NO_FATAL_FAILURE(tap("VictoryNext"));
    frames(3);
    EXPECT_EQ(w->settings().getInt("UNLOCKED_LEVEL"), 1);

    // The program quits and starts again: only the settings file carries the progress over.
    restart();
    startTheGame();
    auto* menu = w->findFirst<MenuManager>();
    ASSERT_NE(menu, nullptr);
    for (std::size_t i = 0; i < menu->levelButtons.size(); ++i) {
        EXPECT_EQ(menu->levelButtons[i]->getComponent<gw::Button>()->interactable, i <= 1)
            << "level button " << i;
    }
}

}  // namespace
