// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// The game's machines on wheels, on flat ground: pulling away from rest, and turned at walking pace
// with the steering held.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "framework/registry/MainController.h"
#include "platform/core/Math.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/PlayerController.h"
#include "vehicles/PrefabYard.h"

namespace {

using namespace Construction;

const char* const roadMachineYard = R"({"objects": [
    {"name": "Main", "components": [{"type": "MainController", "fields": {"controllers": ["gui", "player"]}}]},
    {"id": "gui", "name": "Gui", "components": [{"type": "GUIController"}]},
    {"id": "player", "name": "Player", "components": [{"type": "PlayerController", "fields": {"cars": ["lorry", "mixer", "pump", "sphereCrane", "truckBig", "belaz", "loader"]}}]},
    {"name": "Ground", "position": [0, -1, 0], "components": [{"type": "BoxCollider", "fields": {"size": [600, 2, 600]}}]},
    {"prefab": "prefabs/lorry.json", "id": "lorry", "position": [0, 0.3, 0]},
    {"prefab": "prefabs/concreteMixer.json", "id": "mixer", "position": [40, 0.3, 0]},
    {"prefab": "prefabs/concretePump.json", "id": "pump", "position": [80, 0.3, 0]},
    {"prefab": "prefabs/autoCraneWithSphere.json", "id": "sphereCrane", "position": [160, 0.3, 0]},
    {"prefab": "prefabs/truckBig.json", "id": "truckBig", "position": [200, 0.3, 0]},
    {"prefab": "prefabs/belaz.json", "id": "belaz", "position": [240, 0.3, 0]},
    {"prefab": "prefabs/frontLoader.json", "id": "loader", "position": [-40, 0.3, 0]},
    {"id": "start", "name": "Start", "position": [0, 0, 0]},
    {"name": "LorryDrive", "components": [{"type": "ScreenControl", "fields": {"type": "Track", "ScreenMode": "DRIVEMODE"}}]},
    {"name": "MixerDrive", "components": [{"type": "ScreenControl", "fields": {"type": "ConcreteMixer", "ScreenMode": "DRIVEMODE"}}]},
    {"name": "PumpDrive", "components": [{"type": "ScreenControl", "fields": {"type": "СoncretePump", "ScreenMode": "DRIVEMODE"}}]},
    {"name": "SphereCraneDrive", "components": [{"type": "ScreenControl", "fields": {"type": "AutoCraneWithSphere", "ScreenMode": "DRIVEMODE"}}]},
    {"name": "TruckBigDrive", "components": [{"type": "ScreenControl", "fields": {"type": "TruckBig", "ScreenMode": "DRIVEMODE"}}]},
    {"name": "BelazDrive", "components": [{"type": "ScreenControl", "fields": {"type": "Belaz", "ScreenMode": "DRIVEMODE"}}]},
    {"name": "LoaderDrive", "components": [{"type": "ScreenControl", "fields": {"type": "FrontLoader", "ScreenMode": "DRIVEMODE"}}]}]})";

class PrefabTurn : public gw::test::PrefabYard {
protected:
    void SetUp() override {
        w.load(roadMachineYard);
        w.frame();
        player = MainController::instance()->GetController<PlayerController>();
    }

    static float yaw(const gw::Node& car) {
        const glm::vec3 ahead = car.forward();
        return glm::degrees(std::atan2(ahead.x, ahead.z));
    }
    struct Turn {
        float metres = 0.0f;   // rolled by the point measured
        float degrees = 0.0f;  // of heading turned meanwhile
    };
    // The machine just placed, with A held and the pedal kept at about 5 km/h: the way a point of
    // it (in its own frame) rolls and the heading turned over the first 20 m after the wheels
    // reach full lock.
    Turn turnAtWalkingPace(glm::vec3 point = glm::vec3(0.0f)) {
        const gw::Node& car = player->currentCar->node();
        const gw::Rigidbody& body = *car.object().getComponent<gw::Rigidbody>();
        constexpr float dt = 1.0f / 60.0f;
        constexpr float walkingPace = 5.0f / 3.6f;  // m/s
        input->axes().setAxis("Horizontal", -1.0f);
        float rolled = 0.0f;
        float turned = 0.0f;
        for (int i = 0; i < 60 * 60 && rolled < 25.0f; ++i) {
            input->axes().setAxis("Vertical", body.speed() < walkingPace ? 1.0f : 0.0f);
            const glm::vec3 last = car.transformPoint(point);
            const float heading = yaw(car);
            w.frame(dt);
            rolled += glm::distance(car.transformPoint(point), last);
            if (rolled > 5.0f)
                turned += gw::wrapDegrees(yaw(car) - heading + 180.0f) - 180.0f;
        }
        input->axes().setAxis("Horizontal", 0.0f);
        input->axes().setAxis("Vertical", 0.0f);
        return {std::max(0.0f, rolled - 5.0f), std::abs(turned)};
    }
    float degreesPerMetreAtWalkingPace(CarType type) {
        place(type);
        const Turn turn = turnAtWalkingPace();
        return turn.metres > 0.0f ? turn.degrees / turn.metres : 0.0f;
    }
    void place(CarType type) {
        player->currentCar = player->FindCarByType(type);
        player->SpawnCar(w->findObject("Start")->node());
        w.run(1.0f);
    }
    // The middle of the named wheels' suspension tops, in the machine's own frame.
    glm::vec3 axleMiddle(const std::vector<const char*>& wheels) {
        const gw::Node& car = player->currentCar->node();
        glm::vec3 sum(0.0f);
        for (const char* wheel : wheels) {
            const gw::Node* found = car.find(wheel);
            EXPECT_NE(found, nullptr) << wheel;
            if (found)
                sum += car.inverseTransformPoint(found->position());
        }
        return sum / static_cast<float>(wheels.size());
    }

    PlayerController* player = nullptr;
};

// The mixer and the pump are longer than the lorry: at the lorry's lock they needed a third more
// room to turn, which in the site's lanes reads as a truck that barely turns.
TEST_F(PrefabTurn, LongTrucksTurnAsTightlyAsTheLorryAtWalkingPace) {
    const float lorry = degreesPerMetreAtWalkingPace(CarType::Track);
    ASSERT_GT(lorry, 5.0f) << "the lorry turns on a circle of about 8 m";
    for (CarType truck : {CarType::ConcreteMixer, CarType::СoncretePump}) {
        const float turned = degreesPerMetreAtWalkingPace(truck);
        EXPECT_GT(turned, 0.9f * lorry) << carTypeName(truck) << ": " << turned << " deg/m";
        EXPECT_LT(turned, 1.2f * lorry) << carTypeName(truck) << ": " << turned << " deg/m";
    }
}

// On a circle this small the tyres barely slip: the rear axle's path should follow the steering
// geometry, wheelbase / tan(lock). A long truck that turned on a much wider circle than its
// lock gives could not make the site's corners.
TEST_F(PrefabTurn, RoadMachinesTurnOnTheCircleTheirLockGivesAtWalkingPace) {
    struct Case {
        CarType type;
        float lockDegrees;
        std::vector<const char*> steered;
        std::vector<const char*> fixed;
    };
    const Case cases[] = {
        {CarType::Track,
         32.0f,
         {"Axles/FrontLeft", "Axles/FrontRight"},
         {"Axles/RearLeft", "Axles/RearRight"}},
        {CarType::ConcreteMixer,
         40.0f,
         {"Axles/Axle0L", "Axles/Axle0R"},
         {"Axles/Axle1L", "Axles/Axle1R", "Axles/Axle2L", "Axles/Axle2R"}},
        {CarType::СoncretePump,
         40.0f,
         {"Axles/Axle0L", "Axles/Axle0R"},
         {"Axles/Axle1L", "Axles/Axle1R", "Axles/Axle2L", "Axles/Axle2R"}},
    };
    for (const Case& c : cases) {
        place(c.type);
        const glm::vec3 rear = axleMiddle(c.fixed);
        const float wheelbase = axleMiddle(c.steered).z - rear.z;
        const float geometric = wheelbase / std::tan(glm::radians(c.lockDegrees));
        const Turn turn = turnAtWalkingPace(rear);
        ASSERT_GT(turn.degrees, 0.0f) << carTypeName(c.type);
        const float radius = turn.metres / glm::radians(turn.degrees);
        EXPECT_NEAR(radius, geometric, 0.3f * geometric)
            << carTypeName(c.type) << ": wheelbase " << wheelbase << " m";
    }
}

// A newcomer parks a truck in bursts of gas. One that crawls off for seconds reads as a broken
// machine; one that rolls on for tens of metres off the gas overshoots its mark. A heavy truck
// or a crane pulls away a little slower than the lorry and slows off the gas as the lorry does.
TEST_F(PrefabTurn, RoadMachinesPullAwayAndSlowOffTheGasLikeTrucks) {
    struct Case {
        CarType type;
        float lowestKmh;  // after 4 s of full gas from rest on flat ground
        float highestKmh;
        float longestRoll;  // m rolled from there with the gas let go, until nearly stopped
    };
    const Case cases[] = {
        {CarType::Track, 22.0f, 32.0f, 30.0f},
        {CarType::ConcreteMixer, 17.0f, 24.0f, 30.0f},
        {CarType::СoncretePump, 17.0f, 24.0f, 30.0f},
        {CarType::AutoCraneWithSphere, 17.0f, 24.0f, 30.0f},
        {CarType::TruckBig, 15.0f, 24.0f, 30.0f},
        {CarType::Belaz, 11.0f, 20.0f, 30.0f},  // the quarry's 30 t hauler, on tall tyres
        {CarType::FrontLoader, 14.0f, 24.0f, 30.0f},
    };
    for (const Case& c : cases) {
        place(c.type);
        const gw::Node& car = player->currentCar->node();
        const gw::Rigidbody& body = *car.object().getComponent<gw::Rigidbody>();
        hold("Vertical", 1.0f, 4.0f);
        const float kmh = body.speed() * 3.6f;
        EXPECT_GE(kmh, c.lowestKmh) << carTypeName(c.type);
        EXPECT_LE(kmh, c.highestKmh) << carTypeName(c.type);
        const glm::vec3 letGo = car.position();
        for (int i = 0; i < 30 * 60 && body.speed() > 0.3f; ++i)
            w.frame();
        const float rolled = glm::distance(car.position(), letGo);
        EXPECT_LE(rolled, c.longestRoll) << carTypeName(c.type) << " rolls on off the gas";
    }
}

}  // namespace
