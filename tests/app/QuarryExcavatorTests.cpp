// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// The shipped level's quarry excavator with the player's keys: it drives on its tracks in drive
// mode, and in work mode its stick reaches the heap at the face and its bucket the truck's bed.
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "app/autoplay/Autopilot.h"
#include "framework/progress/DataController.h"
#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenControl.h"
#include "ground/FillContainer.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Display.h"
#include "support/TestWorld.h"
#include "vehicles/PlayerController.h"

namespace {

using namespace Construction;

constexpr int kLoadTheTruck = 7;  // the mission that starts the quarry excavator at the heap

class QuarryExcavator : public ::testing::Test {
protected:
    void SetUp() override {
        registerGameComponents();
        w->setService(std::make_shared<gw::Display>(glm::vec2(1280, 720)));
        input = &gw::InputSystem::install(w.world(), {1280, 720});
        ASSERT_TRUE(w->loadSceneNow("Game").ok);
        w->findFirst<DataController>()->currentMission = kLoadTheTruck;
        // Through the briefing (and any ad) to the machine's control screen, as a player taps.
        Autopilot pilot(w.world());
        for (int i = 0; i < 600 && !onControlScreen(); ++i) {
            pilot.update();
            frame();
        }
        ASSERT_TRUE(onControlScreen());
        player = registered<PlayerController>();
        ASSERT_NE(player->currentCar.get(), nullptr);
        ASSERT_EQ(player->currentCar->carType, CarType::ExcavatorQuarry);
        frames(60);  // it settles on its tracks
        excavator = &player->currentCar->object();
    }
    static bool onControlScreen() {
        auto* gui = registered<GUIController>();
        return gui && dynamic_cast<ScreenControl*>(gui->activeScreen.get());
    }
    void frame() {
        input->update(gw::test::TestWorld::frameSeconds);
        w.frame();
        input->beginFrame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    void hold(const char* axis, float value, float seconds) {
        input->axes().setAxis(axis, value);
        frames(static_cast<int>(seconds * 60.0f));
        input->axes().setAxis(axis, 0.0f);
    }

    gw::test::TestWorld w;
    gw::InputSystem* input = nullptr;
    PlayerController* player = nullptr;
    gw::SceneObject* excavator = nullptr;
};

TEST_F(QuarryExcavator, DrivesOnItsTracksInDriveMode) {
    const glm::vec3 start = excavator->node().position();
    hold("ExcavatorMovingVertical", 1.0f, 3.0f);
    EXPECT_GT(glm::distance(excavator->node().position(), start), 2.0f)
        << "its drive screen lets it drive, not park to work";
}

TEST_F(QuarryExcavator, ItsStickReachesTheHeapAndItsBucketTheTrucksBed) {
    player->SwitchCarWorkingMode();
    frames(10);
    gw::Node* bucket =
        excavator->node().find("Tower/Sleeve/StickTravel/Stick/Wrist/Bucket/BucketShell");
    ASSERT_NE(bucket, nullptr);
    gw::SceneObject& soil = bucket->find("Soil")->object();
    hold("Lever2", -1.0f, 8.0f);  // the stick out, down into the heap
    ASSERT_TRUE(soil.activeInHierarchy()) << "the bucket took a load from the heap";

    auto* container = w->findObject("QuarryTruck")->getComponent<FillContainer>();
    hold("Lever2", 1.0f, 2.5f);               // drawn in, the bucket rises
    hold("ExcavatorHorizontal", 1.0f, 5.0f);  // round to the right, over the truck
    hold("Lever3", 1.0f, 2.0f);               // tipped forward
    EXPECT_FALSE(soil.activeInHierarchy()) << "tipped, the bucket let its load go";
    EXPECT_TRUE(container->content.front()->activeSelf()) << "into the truck's bed";
}

}  // namespace
