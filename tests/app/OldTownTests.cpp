// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// The shipped old town's wrecking-ball mission, worked with the player's keys: the mission start
// shows the new house's stage and highlights the ruins, the ball rides in its cradle while the
// crane drives, and swinging the tower knocks a ruin down, whose mesh then dents where it lands.
#include <string>

#include <gtest/gtest.h>

#include "GameComponents.h"
#include "app/autoplay/Autopilot.h"
#include "framework/progress/DataController.h"
#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenControl.h"
#include "missions/MissionController.h"
#include "missions/zones/Destroyble.h"
#include "platform/impact/ImpactDeformation.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/MeshCollider.h"
#include "platform/scene/MeshFilter.h"
#include "platform/ui/Display.h"
#include "support/TestWorld.h"
#include "vehicles/PlayerController.h"

namespace {

using namespace Construction;

class OldTown : public ::testing::Test {
protected:
    void SetUp() override {
        registerGameComponents();
        w->setService(std::make_shared<gw::Display>(glm::vec2(1280, 720)));
        input = &gw::InputSystem::install(w.world(), {1280, 720});
        ASSERT_TRUE(w->loadSceneNow("Game").ok);
        // The mission's place in the list moves as missions before it land: find it by name.
        int index = -1;
        const auto& missions = w->findFirst<MissionController>()->missions;
        for (std::size_t i = 0; i < missions.size(); ++i) {
            if (missions[i] && missions[i]->missionName == "Wrecking ball")
                index = static_cast<int>(i);
        }
        ASSERT_GE(index, 0);
        w->findFirst<DataController>()->currentMission = index;
        Autopilot pilot(w.world());
        for (int i = 0; i < 600 && !onControlScreen(); ++i) {
            pilot.update();
            frame();
        }
        ASSERT_TRUE(onControlScreen()) << "the briefing is tapped through";
        crane = &registered<PlayerController>()->currentCar->object();
    }
    void frame() {
        input->update(gw::test::TestWorld::frameSeconds);
        w.frame();
        input->beginFrame();
    }
    static bool onControlScreen() {
        auto* gui = registered<GUIController>();
        return gui && dynamic_cast<ScreenControl*>(gui->activeScreen.get());
    }
    gw::SceneObject& ruin(int i) { return *w->findObject("Ruin" + std::to_string(i)); }
    gw::Node& part(const char* path) { return *crane->node().find(path); }

    gw::test::TestWorld w;
    gw::InputSystem* input = nullptr;
    gw::SceneObject* crane = nullptr;
};

TEST_F(OldTown, TheMissionStartShowsTheHousesStageAndHighlightsEveryRuin) {
    gw::Node& house = w->findObject("NewHouse")->node();
    EXPECT_TRUE(house.find("Scaffold")->object().activeSelf());
    EXPECT_TRUE(house.find("Walls")->object().activeSelf()) << "stage 1 shows the walls";
    EXPECT_FALSE(house.find("Roof")->object().activeSelf()) << "the roof comes later";
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(ruin(i).getComponent<Destroyble>()->isQuestTarget) << i;
        ASSERT_EQ(ruin(i).node().children().size(), 1u) << "one highlight on ruin " << i;
        EXPECT_EQ(ruin(i).node().children()[0]->object().getComponent<gw::MeshFilter>()->mesh(),
                  ruin(i).getComponent<gw::MeshFilter>()->mesh());
    }
}

TEST_F(OldTown, TheBallRidesInItsCradleThenTheSwungTowerKnocksARuinDownAndItDents) {
    const glm::vec3 parked = crane->node().position();
    input->axes().setAxis("Vertical", 0.6f);
    for (int i = 0; i < 90; ++i) {
        frame();
        ASSERT_LT(glm::distance(part("Ball").position(), part("Cradle").position()), 0.05f)
            << "driving, frame " << i;
    }
    input->axes().setAxis("Vertical", 0.0f);
    EXPECT_GT(glm::distance(crane->node().position(), parked), 0.5f) << "it drove";
    registered<PlayerController>()->SwitchCarWorkingMode();

    input->axes().setAxis("CraneHorizontal", 1.0f);
    int broken = -1;
    for (int f = 0; f < 60 * 20 && broken < 0; ++f) {
        frame();
        for (int i = 0; i < 5; ++i) {
            if (ruin(i).tag() == "destrbrick")
                broken = i;
        }
    }
    input->axes().setAxis("CraneHorizontal", 0.0f);
    ASSERT_GE(broken, 0) << "the swinging ball knocks a ruin down";
    gw::SceneObject& fallen = ruin(broken);
    auto* impact = fallen.getComponent<gw::ImpactDeformation>();
    EXPECT_TRUE(impact->enabled());
    for (int f = 0; f < 60 * 5 && impact->impactCount() == 0; ++f)
        frame();
    EXPECT_GT(impact->impactCount(), 0) << "it dents where it lands";
    EXPECT_EQ(fallen.getComponent<gw::MeshCollider>()->mesh(),
              fallen.getComponent<gw::MeshFilter>()->sharedMesh())
        << "its collider keeps the dented shape";
}

}  // namespace
