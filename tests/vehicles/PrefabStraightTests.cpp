// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// The game's wheeled machines driven on the pedal alone, with the steering left untouched.
#include <cmath>

#include <gtest/gtest.h>

#include "framework/registry/MainController.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/PlayerController.h"
#include "vehicles/PrefabYard.h"

namespace {

using namespace Construction;

const char* const wheeledYard = R"({"objects": [
    {"name": "Main", "components": [{"type": "MainController", "fields": {"controllers": ["gui", "player"]}}]},
    {"id": "gui", "name": "Gui", "components": [{"type": "GUIController"}]},
    {"id": "player", "name": "Player", "components": [{"type": "PlayerController", "fields": {"cars": ["lorry", "mixer", "pump", "welder", "crane", "sphereCrane", "truckBig", "belaz", "loader"]}}]},
    {"name": "Ground", "position": [0, -1, 0], "components": [{"type": "BoxCollider", "fields": {"size": [800, 2, 800]}}]},
    {"prefab": "prefabs/lorry.json", "id": "lorry", "position": [-200, 0.3, -300]},
    {"prefab": "prefabs/concreteMixer.json", "id": "mixer", "position": [-150, 0.3, -300]},
    {"prefab": "prefabs/concretePump.json", "id": "pump", "position": [-100, 0.3, -300]},
    {"prefab": "prefabs/weldingMachine.json", "id": "welder", "position": [-50, 0.3, -300]},
    {"prefab": "prefabs/autoCraneWithHook.json", "id": "crane", "position": [0, 0.3, -300]},
    {"prefab": "prefabs/autoCraneWithSphere.json", "id": "sphereCrane", "position": [50, 0.3, -300]},
    {"prefab": "prefabs/truckBig.json", "id": "truckBig", "position": [100, 0.3, -300]},
    {"prefab": "prefabs/belaz.json", "id": "belaz", "position": [150, 0.3, -300]},
    {"prefab": "prefabs/frontLoader.json", "id": "loader", "position": [200, 0.3, -300]},
    {"id": "start", "name": "Start", "position": [0, 0, 0]},
    {"name": "TrackDrive", "components": [{"type": "ScreenControl", "fields": {"type": "Track", "ScreenMode": "DRIVEMODE"}}]},
    {"name": "ConcreteMixerDrive", "components": [{"type": "ScreenControl", "fields": {"type": "ConcreteMixer", "ScreenMode": "DRIVEMODE"}}]},
    {"name": "СoncretePumpDrive", "components": [{"type": "ScreenControl", "fields": {"type": "СoncretePump", "ScreenMode": "DRIVEMODE"}}]},
    {"name": "WM500U_WTWDrive", "components": [{"type": "ScreenControl", "fields": {"type": "WM500U_WTW", "ScreenMode": "DRIVEMODE"}}]},
    {"name": "AutoCraneWithHookDrive", "components": [{"type": "ScreenControl", "fields": {"type": "AutoCraneWithHook", "ScreenMode": "DRIVEMODE"}}]},
    {"name": "AutoCraneWithSphereDrive", "components": [{"type": "ScreenControl", "fields": {"type": "AutoCraneWithSphere", "ScreenMode": "DRIVEMODE"}}]},
    {"name": "TruckBigDrive", "components": [{"type": "ScreenControl", "fields": {"type": "TruckBig", "ScreenMode": "DRIVEMODE"}}]},
    {"name": "BelazDrive", "components": [{"type": "ScreenControl", "fields": {"type": "Belaz", "ScreenMode": "DRIVEMODE"}}]},
    {"name": "FrontLoaderDrive", "components": [{"type": "ScreenControl", "fields": {"type": "FrontLoader", "ScreenMode": "DRIVEMODE"}}]}]})";

class PrefabStraight : public gw::test::PrefabYard {
protected:
    void SetUp() override {
        w.load(wheeledYard);
        w.frame();
        player = MainController::instance()->GetController<PlayerController>();
    }

    struct Run {
        float ahead = 0.0f;     // m rolled along the heading it started on
        float sideways = 0.0f;  // m off that line, positive to the right
    };
    const gw::Node& place(CarType type) {
        player->currentCar = player->FindCarByType(type);
        player->SpawnCar(w->findObject("Start")->node());
        w.run(1.0f);
        return player->currentCar->node();
    }
    // The machine placed facing +Z, then the pedal held with no steering until it has rolled
    // `metres` ahead (or a minute has gone by).
    Run driveStraight(CarType type, float metres) {
        const gw::Node& car = place(type);
        const glm::vec3 start = car.position();
        input->axes().setAxis("Vertical", 1.0f);
        for (int i = 0; i < 60 * 60 && car.position().z - start.z < metres; ++i)
            w.frame();
        input->axes().setAxis("Vertical", 0.0f);
        const glm::vec3 moved = car.position() - start;
        return {moved.z, moved.x};
    }

    PlayerController* player = nullptr;
};

// A machine that drifts off its line with the wheel held straight makes the player steer against
// it the whole way, and stopping beside a mark becomes guesswork.
TEST_F(PrefabStraight, WheeledMachinesHoldTheirLineWithNoSteering) {
    constexpr float kMetres = 50.0f;
    constexpr float kMaxDrift = 0.5f;  // m off the line over those 50 m
    for (CarType type :
         {CarType::Track, CarType::ConcreteMixer, CarType::СoncretePump, CarType::WM500U_WTW,
          CarType::AutoCraneWithHook, CarType::AutoCraneWithSphere, CarType::TruckBig,
          CarType::Belaz, CarType::FrontLoader}) {
        const Run run = driveStraight(type, kMetres);
        EXPECT_GE(run.ahead, kMetres) << carTypeName(type) << " reaches the end";
        EXPECT_LT(std::abs(run.sideways), kMaxDrift)
            << carTypeName(type) << " drifted " << run.sideways << " m over " << run.ahead << " m";
    }
}

// Creeping up on the rail joint, a player lets the pedal up where the head is over the ring:
// the machine must stop there, not roll on for tens of metres.
TEST_F(PrefabStraight, TheWeldingMachineStopsSoonOffThePedalAtACrawl) {
    const gw::Node& car = place(CarType::WM500U_WTW);
    const auto& body = *car.object().getComponent<gw::Rigidbody>();
    constexpr float kCrawl = 2.0f;  // m/s
    input->axes().setAxis("Vertical", 1.0f);
    for (int i = 0; i < 60 * 10 && body.speed() < kCrawl; ++i)
        w.frame();
    input->axes().setAxis("Vertical", 0.0f);
    const glm::vec3 letGo = car.position();
    for (int i = 0; i < 60 * 30 && body.speed() > 0.05f; ++i)
        w.frame();
    EXPECT_LT(glm::distance(car.position(), letGo), 3.0f) << "m rolled after the pedal came up";
}

}  // namespace
