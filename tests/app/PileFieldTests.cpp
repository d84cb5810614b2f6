// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// The shipped level's pile field worked by the shipped pile driver with the player's keys: the
// drill going down into the field digs the soil round it, and while it is in the ground the
// work screen's mode button is locked, for fingers and keys alike. The work view shows the
// drill over the ring it is slewed to.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "ShippedLevel.h"
#include "SightLines.h"
#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenControl.h"
#include "platform/core/Mesh.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Camera.h"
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

    // The machine's own part hiding `point`, other than the drill's and the casing's (they
    // stand on the ring).
    std::string partHiding(const glm::vec3& point) {
        return gw::test::SightLines(w.world()).partHiding(
            player->currentCar->object(), point, [this](const gw::Node& part) {
                return part.isChildOf(rig->drill->node()) || part.isChildOf(rig->tube->node());
            });
    }
    PlayerController* player = nullptr;
    PileDriverController* rig = nullptr;
};

// Slewed over either pile, the operator sees the drill from its raised tip to where it meets
// the ground, and the ring round it, past the mast and cab and clear of the levers.
TEST_F(PileField, TheWorkViewShowsTheDrillAndTheRingItIsSlewedOver) {
    gw::Node& tower = rig->tower->node();
    for (const char* pile : {"Pile0", "Pile1"}) {
        const gw::Node* spot = w->findObject("PileField")->node().find(pile);
        ASSERT_NE(spot, nullptr) << pile;
        const glm::vec3 ring = spot->position();
        const glm::vec3 axis = tower.position();
        const glm::vec3 drill = rig->drill->node().position();
        const float turn = glm::degrees(std::atan2(ring.x - axis.x, ring.z - axis.z) -
                                        std::atan2(drill.x - axis.x, drill.z - axis.z));
        tower.setEulerAngles(tower.eulerAngles() + glm::vec3(0.0f, turn, 0.0f));
        frames(240);  // the camera comes round after the tower
        const glm::vec3 tip = rig->drill->node().position();
        const glm::vec3 toEye = gw::Camera::main(w.world())->node().position() - ring;
        const glm::vec3 near = glm::normalize(glm::vec3(toEye.x, 0.0f, toEye.z));
        const struct {
            const char* what;
            glm::vec3 point;
        } sights[] = {
            {"the raised drill's tip", tip},
            {"the drill at the ground", {tip.x, ring.y, tip.z}},
            {"the ring's near edge", ring + near * 1.3f},
            {"the ring's far edge", ring - near * 1.3f},
        };
        for (const auto& sight : sights) {
            EXPECT_TRUE(onTheOpenView(sight.point))
                << pile << ": " << sight.what << " off the view";
            EXPECT_EQ(partHiding(sight.point), "") << pile << ": " << sight.what << " hidden";
        }
    }
}

// Parked on the marking, a newcomer presses M before slewing: the work view must already show
// the ring of the first pile, the only one out while it is undrilled, or it is found only by
// looking round.
TEST_F(PileField, TheWorkViewShowsTheFirstRingBeforeTheDrillIsSlewed) {
    frames(240);  // the camera comes round to the work view
    const gw::Node* spot = w->findObject("PileField")->node().find("Pile0");
    ASSERT_NE(spot, nullptr);
    const glm::vec3 ring = spot->position();
    const glm::vec3 toEye = gw::Camera::main(w.world())->node().position() - ring;
    const glm::vec3 near = glm::normalize(glm::vec3(toEye.x, 0.0f, toEye.z));
    for (const float side : {1.3f, -1.3f}) {
        const glm::vec3 edge = ring + near * side;
        EXPECT_TRUE(onTheOpenView(edge)) << "the ring's edge " << side << " m towards the eye";
        EXPECT_EQ(partHiding(edge), "") << "the ring's edge " << side << " m towards the eye";
    }
}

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
