// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// The shipped level's cargo that must stay in its volume: knocked out of it, the mission is lost.
#include <string>

#include <gtest/gtest.h>

#include "GameComponents.h"
#include "app/autoplay/Autopilot.h"
#include "framework/progress/DataController.h"
#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenControl.h"
#include "framework/screens/ScreenLose.h"
#include "missions/MissionController.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Display.h"
#include "support/TestWorld.h"

namespace {

using namespace Construction;

class LoseCargoVolume : public ::testing::Test {
protected:
    void SetUp() override {
        registerGameComponents();
        w->setService(std::make_shared<gw::Display>(glm::vec2(1280, 720)));
        input = &gw::InputSystem::install(w.world(), {1280, 720});
    }
    void frame() {
        input->update(gw::test::TestWorld::frameSeconds);
        w.frame();
        input->beginFrame();
    }
    // Loads the level on the mission whose object is `missionObject` and taps through its
    // briefing to the control screen.
    bool startMission(const std::string& missionObject) {
        if (!w->loadSceneNow("Game").ok)
            return false;
        auto* missions = w->findFirst<MissionController>();
        int position = -1;
        for (std::size_t i = 0; i < missions->missions.size(); ++i) {
            if (missions->missions[i] && missions->missions[i]->object().name() == missionObject)
                position = static_cast<int>(i);
        }
        if (position < 0)
            return false;
        w->findFirst<DataController>()->currentMission = position;
        Autopilot pilot(w.world());
        for (int i = 0; i < 600 && !onScreen<ScreenControl>(); ++i) {
            pilot.update();
            frame();
        }
        return onScreen<ScreenControl>();
    }
    template <typename T>
    static bool onScreen() {
        auto* gui = registered<GUIController>();
        return gui && dynamic_cast<T*>(gui->activeScreen.get());
    }

    gw::test::TestWorld w;
    gw::InputSystem* input = nullptr;
};

TEST_F(LoseCargoVolume, TheLiningRingsKnockedOffTheirPadLoseTheTunnelMission) {
    ASSERT_TRUE(startMission("Mission17"));
    gw::SceneObject* rings = w->findObject("LiningRings");
    ASSERT_NE(rings, nullptr);
    ASSERT_TRUE(rings->compareTag("Cargo"));
    for (int i = 0; i < 60; ++i)
        frame();
    ASSERT_FALSE(onScreen<ScreenLose>()) << "the rings rest on their pad";

    gw::LogCapture log;
    rings->node().setPosition(rings->node().position() + glm::vec3(12.0f, 0.0f, 0.0f));
    for (int i = 0; i < 30 && !onScreen<ScreenLose>(); ++i)
        frame();
    EXPECT_TRUE(onScreen<ScreenLose>());
    EXPECT_TRUE(log.contains(gw::LogLevel::Info, "loseCargo"));
    EXPECT_TRUE(log.contains(gw::LogLevel::Info, "LiningRings"));
}

}  // namespace
