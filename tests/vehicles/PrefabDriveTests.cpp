// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// The game's machine prefabs driven by the input axes on flat ground and on a slope.
#include <cmath>

#include <gtest/gtest.h>

#include "framework/registry/MainController.h"
#include "framework/screens/GUIController.h"
#include "platform/core/Math.h"
#include "platform/input/SdlEvents.h"
#include "vehicles/PlayerController.h"
#include "vehicles/PrefabYard.h"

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

class PrefabDrive : public gw::test::PrefabYard {
protected:
    void SetUp() override {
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
    void setAxis(const char* axis, float value) { input->axes().setAxis(axis, value); }
    // Holds the pedal until the lorry has gone `metres` along +Z (or -Z for a negative value).
    void driveTo(const Vehicle& car, float z, float pedal) {
        setAxis("Vertical", pedal);
        for (int i = 0;
             i < 60 * 60 && (pedal > 0 ? car.node().position().z < z : car.node().position().z > z);
             ++i)
            w.frame();
        setAxis("Vertical", 0.0f);
    }

    // One frame of the app's loop at the given frame time, with key events as SDL brings them.
    void keyFrame(float seconds, std::initializer_list<SDL_Event> events = {}) {
        input->beginFrame();
        for (const SDL_Event& event : events)
            input->handleEvent(event);
        input->update(seconds);
        w.frame(seconds);
    }
    // Rolling at cruising speed, D is held for `held` seconds; the heading change after the lorry
    // has rolled on for two more seconds, degrees.
    float turnFromD(float framesPerSecond, float held) {
        Vehicle& lorry = place(CarType::Track, {0, 0, 0});
        const float dt = 1.0f / framesPerSecond;
        setAxis("Vertical", 1.0f);
        for (int i = 0; i < static_cast<int>(3.0f * framesPerSecond); ++i)
            keyFrame(dt);
        const float heading = lorry.node().eulerAngles().y;
        keyFrame(dt, {gw::test::keyEvent(true, SDL_SCANCODE_D)});
        for (int i = 1; i < static_cast<int>(std::lround(held * framesPerSecond)); ++i)
            keyFrame(dt);
        keyFrame(dt, {gw::test::keyEvent(false, SDL_SCANCODE_D)});
        for (int i = 0; i < static_cast<int>(2.0f * framesPerSecond); ++i)
            keyFrame(dt);
        setAxis("Vertical", 0.0f);
        return gw::wrapDegrees(lorry.node().eulerAngles().y - heading);
    }

    PlayerController* player = nullptr;
};

TEST_F(PrefabDrive, LorryDrivesAHundredMetresAndBackThenParksOnASlope) {
    Vehicle& lorry = place(CarType::Track, {0, 0, 0});
    driveTo(lorry, 100.0f, 1.0f);
    EXPECT_GE(lorry.node().position().z, 100.0f);
    EXPECT_LT(std::abs(lorry.node().position().x), 3.0f) << "runs straight";
    setAxis("Vertical", -1.0f);  // brake, then reverse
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

// The keyboard steers like a stick: a tap corrects the line, holding the key turns the lorry.
TEST_F(PrefabDrive, TapOfDSteersALittleAtAnyFrameRate) {
    struct Case {
        float framesPerSecond;
        float held;              // seconds D is down
        float minTurn, maxTurn;  // degrees, positive to the right
    };
    const Case cases[] = {
        // fps   held  turn from .. to
        {20.0f, 0.2f, 0.1f, 10.0f},
        {60.0f, 0.2f, 0.1f, 10.0f},
        {20.0f, 1.5f, 20.0f, 180.0f},
    };
    for (const Case& c : cases) {
        const float turned = turnFromD(c.framesPerSecond, c.held);
        EXPECT_GT(turned, c.minTurn) << c.held << " s of D at " << c.framesPerSecond << " fps";
        EXPECT_LT(turned, c.maxTurn) << c.held << " s of D at " << c.framesPerSecond << " fps";
    }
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
    setAxis("ExcavatorMovingHorizontal", 1.0f);
    w.run(2.0f);
    setAxis("ExcavatorMovingHorizontal", 0.0f);
    const float turned = gw::wrapDegrees(excavator.node().eulerAngles().y - heading);
    EXPECT_GT(turned, 60.0f) << "turned right";
    glm::vec3 moved = excavator.node().position() - start;
    moved.y = 0;
    EXPECT_LT(glm::length(moved), 0.5f) << "on the spot";
}

}  // namespace
