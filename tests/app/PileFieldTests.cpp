// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// The shipped level's pile field worked by the shipped pile driver with the player's keys: the
// drill going down into the field digs the soil round it, and while it is in the ground the
// work screen's mode button is locked, for fingers and keys alike.
#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

#include "ShippedLevel.h"
#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenControl.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/MeshFilter.h"
#include "platform/ui/Button.h"
#include "vehicles/PlayerController.h"
#include "vehicles/machines/PileDriverController.h"

namespace {

using namespace Construction;

class PileField : public gw::test::ShippedLevel {
protected:
    void SetUp() override {
        ASSERT_TRUE(loadLevel());
        frames(3);
        player = registered<PlayerController>();
        ASSERT_NE(player, nullptr);
        player->currentCar = player->FindCarByType(CarType::PileDriver);
        ASSERT_NE(player->currentCar.get(), nullptr);
        // Facing north, the drill 3.9 m in front of the tower: over the field's middle.
        const glm::vec3 middle = w->findObject("PileSoil")->node().position();
        gw::SceneObject& spot = w->createObject("Spot");
        spot.node().setPosition({middle.x, 0.3f, middle.z - 3.9f});
        player->SpawnCar(spot.node());
        frames(60);  // it settles on its tracks before it parks to work
        player->SwitchCarWorkingMode();
        frames(10);
        rig = player->currentCar->object().getComponent<PileDriverController>();
        ASSERT_NE(rig, nullptr);
    }
    float lowestSoil() {
        gw::SceneObject* soil = w->findObject("PileSoil");
        const gw::Mesh* mesh = soil->getComponent<gw::MeshFilter>()->mesh();
        float lowest = std::numeric_limits<float>::max();
        for (const glm::vec3& v : mesh->vertices)
            lowest = std::min(lowest, soil->node().transformPoint(v).y);
        return lowest;
    }
    bool working() {
        auto* gui = registered<GUIController>();
        auto* screen = gui ? dynamic_cast<ScreenControl*>(gui->activeScreen.get()) : nullptr;
        return screen && screen->ScreenMode == ScreenControl::DrivingMode::WORKMODE;
    }
    void pressMode() {
        input->axes().setButton("Mode", true);
        frame();
        input->axes().setButton("Mode", false);
        frame();
    }

    PlayerController* player = nullptr;
    PileDriverController* rig = nullptr;
};

TEST_F(PileField, TheDrillDigsTheFieldAndLocksTheModeButtonWhileInTheGround) {
    const float undug = lowestSoil();
    ASSERT_TRUE(working());
    // K lowers the drill, L the tube after it, for six seconds: 9 m down from the top.
    input->axes().setAxis("Lever1", -1.0f);
    input->axes().setAxis("Lever2", -1.0f);
    frames(360);
    input->axes().setAxis("Lever1", 0.0f);
    input->axes().setAxis("Lever2", 0.0f);
    frames(2);
    ASSERT_TRUE(rig->drillUnderTerrain) << "the drill is in the ground";
    EXPECT_LT(lowestSoil(), undug - 0.3f) << "the soil sank round the drill";

    ASSERT_NE(rig->DrillButton.get(), nullptr);
    EXPECT_FALSE(rig->DrillButton->enabled()) << "the mode button is locked";
    pressMode();
    EXPECT_TRUE(working()) << "M does not leave work mode with the drill in the ground";

    const float dug = lowestSoil();
    input->axes().setAxis("Lever1", 1.0f);
    input->axes().setAxis("Lever2", 1.0f);
    frames(600);
    EXPECT_FALSE(rig->drillUnderTerrain);
    EXPECT_NEAR(lowestSoil(), dug, 0.01f) << "the soil stays dug once the drill is out";
    EXPECT_TRUE(rig->DrillButton->enabled());
    pressMode();
    EXPECT_FALSE(working()) << "with the drill out, M drives again";
}

}  // namespace
