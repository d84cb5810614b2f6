// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// The game's machine prefabs driven by the input axes on flat ground and on a slope.
#include <cmath>

#include <gtest/gtest.h>

#include "GameComponents.h"
#include "framework/registry/MainController.h"
#include "framework/screens/GUIController.h"
#include "platform/core/Math.h"
#include "platform/input/InputSystem.h"
#include "support/TestWorld.h"
#include "vehicles/PlayerController.h"

namespace {

using namespace Construction;

// Flat ground with a 10 degree ramp far down +X, the two machines, a control screen for each
// mode of the lorry and a start point; the level's controllers as the game registers them.
const char* const yard = R"({"objects": [
    {"name": "Main", "components": [{"type": "MainController", "fields": {"controllers": ["gui", "player"]}}]},
    {"id": "gui", "name": "Gui", "components": [{"type": "GUIController"}]},
    {"id": "player", "name": "Player", "components": [{"type": "PlayerController", "fields": {"cars": ["lorry", "excavator"]}}]},
    {"name": "Ground", "position": [0, -1, 0], "components": [{"type": "BoxCollider", "fields": {"size": [600, 2, 600]}}]},
    {"name": "Ramp", "position": [0, 0, 250], "rotation": [-10, 0, 0], "components": [{"type": "BoxCollider", "fields": {"size": [40, 2, 80]}}]},
    {"prefab": "prefabs/lorry.json", "id": "lorry", "position": [0, 0.3, 0]},
    {"prefab": "prefabs/excavator.json", "id": "excavator", "position": [30, 0.3, 0]},
    {"id": "start", "name": "Start", "position": [0, 0, 0]},
    {"name": "LorryDrive", "components": [{"type": "ScreenControl", "fields": {"type": "Track", "ScreenMode": "DRIVEMODE"}}]},
    {"name": "LorryWork", "components": [{"type": "ScreenControl", "fields": {"type": "Track", "ScreenMode": "WORKMODE"}}]},
    {"name": "ExcavatorDrive", "components": [{"type": "ScreenControl", "fields": {"type": "Excavator", "ScreenMode": "DRIVEMODE"}}]}]})";

class PrefabDrive : public ::testing::Test {
protected:
    void SetUp() override {
        registerGameComponents();
        input = &gw::InputSystem::install(w.world(), {1280, 720});
        w.load(yard);
        w.frame();
        player = MainController::instance()->GetController<PlayerController>();
    }
    Vehicle& place(CarType type, glm::vec3 at) {
        player->currentCar = player->FindCarByType(type);
        gw::SceneObject& start = *w->findObject("Start");
        start.node().setPosition(at);
        player->SpawnCar(start.node());
        w.run(1.0f);
        return *player->currentCar;
    }
    void hold(const char* axis, float value) { input->axes().setAxis(axis, value); }
    // Holds the pedal until the lorry has gone `metres` along +Z (or -Z for a negative value).
    void driveTo(const Vehicle& car, float z, float pedal) {
        hold("Vertical", pedal);
        for (int i = 0;
             i < 60 * 60 && (pedal > 0 ? car.node().position().z < z : car.node().position().z > z);
             ++i)
            w.frame();
        hold("Vertical", 0.0f);
    }

    gw::test::TestWorld w;
    gw::InputSystem* input = nullptr;
    PlayerController* player = nullptr;
};

TEST_F(PrefabDrive, LorryDrivesAHundredMetresAndBackThenParksOnASlope) {
    Vehicle& lorry = place(CarType::Track, {0, 0, 0});
    driveTo(lorry, 100.0f, 1.0f);
    EXPECT_GE(lorry.node().position().z, 100.0f);
    EXPECT_LT(std::abs(lorry.node().position().x), 3.0f) << "runs straight";
    hold("Vertical", -1.0f);  // brake, then reverse
    driveTo(lorry, 5.0f, -1.0f);
    EXPECT_LE(lorry.node().position().z, 5.0f) << "and back";
    EXPECT_GT(lorry.node().up().y, 0.98f);

    // Up the ramp, then the handbrake on the slope.
    driveTo(lorry, 245.0f, 1.0f);
    w.run(1.0f);
    input->axes().setButton("Handbrake", true);
    w.run(3.0f);
    const glm::vec3 parked = lorry.node().position();
    EXPECT_GT(parked.y, 2.0f) << "stands on the ramp";
    w.run(10.0f);
    EXPECT_LT(glm::distance(lorry.node().position(), parked), 0.3f) << "no sliding";
    input->axes().setButton("Handbrake", false);
}

TEST_F(PrefabDrive, ModeSwitchShowsTheWorkScreenAndBack) {
    Vehicle& lorry = place(CarType::Track, {0, 0, 0});
    auto* gui = MainController::instance()->GetController<GUIController>();
    player->SwitchCarWorkingMode();
    EXPECT_EQ(gui->activeScreen->object().name(), "LorryWork");
    EXPECT_EQ(lorry.currentDriveMode, ScreenControl::DrivingMode::WORKMODE);
    player->SwitchCarWorkingMode();
    EXPECT_EQ(gui->activeScreen->object().name(), "LorryDrive");
}

TEST_F(PrefabDrive, ExcavatorTurnsOnTheSpotOnItsTracks) {
    Vehicle& excavator = place(CarType::Excavator, {30, 0, 0});
    const glm::vec3 start = excavator.node().position();
    const float heading = excavator.node().eulerAngles().y;
    hold("ExcavatorMovingHorizontal", 1.0f);
    w.run(2.0f);
    hold("ExcavatorMovingHorizontal", 0.0f);
    const float turned = gw::wrapDegrees(excavator.node().eulerAngles().y - heading);
    EXPECT_GT(turned, 60.0f) << "turned right";
    glm::vec3 moved = excavator.node().position() - start;
    moved.y = 0;
    EXPECT_LT(glm::length(moved), 0.5f) << "on the spot";
}

}  // namespace
