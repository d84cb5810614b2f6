// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// The game's own Menu and Game scenes played from the menu to the next mission, headless, with
// the player's inputs: axes for driving and taps on on-screen buttons.
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "app/autoplay/Autopilot.h"
#include "framework/menus/MenuManager.h"
#include "framework/progress/DataController.h"
#include "framework/registry/MainController.h"
#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenVictory.h"
#include "missions/MissionController.h"
#include "navigation/TaskReach.h"
#include "navigation/WayPoint.h"
#include "platform/core/Application.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Display.h"
#include "platform/ui/UIRect.h"
#include "support/TestWorld.h"
#include "vehicles/PlayerController.h"

namespace {

using namespace Construction;

class Level : public ::testing::Test {
protected:
    void SetUp() override {
        registerGameComponents();
        developmentBuild = gw::Application::isDevelopmentBuild();
        gw::Application::setDevelopmentBuild(false);  // the menu keeps its locks
        w->setService(std::make_shared<gw::Display>(glm::vec2(1280, 720)));
        input = &gw::InputSystem::install(w.world(), {1280, 720});
    }
    void TearDown() override { gw::Application::setDevelopmentBuild(developmentBuild); }

    // Input given between frames counts in the next one, as events do.
    void frame() {
        input->update();
        w.frame();
        input->beginFrame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    // A finger down on the button's centre for a frame, then up: a tap as a player makes it.
    void tap(gw::SceneObject& buttonObject) {
        const gw::Rect r = buttonObject.getComponent<gw::UIRect>()->screenRect();
        const glm::vec2 at = (r.min + r.max) * 0.5f;
        input->pointer().touchDown(1, at);
        frame();
        input->pointer().touchUp(1, at);
        frame();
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

    gw::test::TestWorld w;
    gw::InputSystem* input = nullptr;
    bool developmentBuild = false;
};

TEST_F(Level, FromTheMenuThroughTwoDrivesToTheNextMissionsShow) {
    w->settings().setInt("UNLOCKED_LEVEL", 2);
    ASSERT_TRUE(w->loadSceneNow("Menu").ok);
    frames(2);
    auto* menu = w->findFirst<MenuManager>();
    ASSERT_NE(menu, nullptr);
    for (std::size_t i = 0; i < menu->levelButtons.size(); ++i) {
        const auto* button = menu->levelButtons[i]->getComponent<gw::Button>();
        EXPECT_EQ(button->interactable, i <= 2) << "level button " << i;
    }

    menu->LoadGame(3);
    frames(3);
    ASSERT_EQ(w->activeScene().name(), "Game");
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

    // Asked afresh each time: a scene load replaces the screen switcher.
    auto victory = [] {
        auto* gui = registered<GUIController>();
        return gui && gui->isActiveScreen<ScreenVictory>();
    };
    ASSERT_TRUE(playUntil(victory, 600.0f)) << "the two drives end in the victory";

    gw::SceneObject* next = w->findObject("VictoryNext");
    ASSERT_NE(next, nullptr);
    tap(*next);
    frames(3);
    EXPECT_EQ(w->settings().getInt("UNLOCKED_LEVEL"), 3) << "progress stored";
    ASSERT_EQ(w->activeScene().name(), "Game");
    mission = runningMission();
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission, registered<MissionController>()->missions[3].get());
    Task* show = mission->currentTask.get();
    ASSERT_NE(show, nullptr);

    // Past the briefing, the show runs on game time only: a pause holds it.
    ASSERT_TRUE(playUntil([&] { return w->findObject("LookPause") != nullptr; }, 5.0f));
    const double started = w->time().time;
    tap(*w->findObject("LookPause"));
    EXPECT_EQ(w->time().timeScale, 0.0f);
    frames(60 * 30);
    EXPECT_EQ(show->repeatAmount, 1) << "paused: the show waits";
    tap(*w->findObject("PausePlay"));
    EXPECT_EQ(w->time().timeScale, 1.0f);
    ASSERT_TRUE(playUntil(victory, 60.0f));
    EXPECT_GT(w->time().time - started, 14.0f) << "three shots of five seconds of game time";
}

}  // namespace

namespace {
TEST_F(Level, AWinUnlocksTheNextMissionAndTheLockSurvivesARestart) {
    ASSERT_TRUE(w->loadSceneNow("Menu").ok);
    frames(2);
    w->findFirst<MenuManager>()->LoadGame(1);
    frames(3);
    auto victory = [] {
        auto* gui = registered<GUIController>();
        return gui && gui->isActiveScreen<ScreenVictory>();
    };
    ASSERT_TRUE(playUntil(victory, 300.0f));
    tap(*w->findObject("VictoryNext"));
    frames(3);
    EXPECT_EQ(w->settings().getInt("UNLOCKED_LEVEL"), 1);

    // The program starts again with the same settings file.
    gw::test::TestWorld restarted(w.settingsPath());
    ASSERT_TRUE(restarted->loadSceneNow("Menu").ok);
    restarted.frames(2);
    auto* menu = restarted->findFirst<MenuManager>();
    ASSERT_NE(menu, nullptr);
    for (std::size_t i = 0; i < menu->levelButtons.size(); ++i) {
        EXPECT_EQ(menu->levelButtons[i]->getComponent<gw::Button>()->interactable, i <= 1)
            << "level button " << i;
    }
}
}  // namespace
