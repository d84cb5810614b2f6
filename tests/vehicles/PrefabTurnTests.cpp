// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// The game's road machines turned at walking pace with the steering held.
#include <cmath>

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
    {"id": "player", "name": "Player", "components": [{"type": "PlayerController", "fields": {"cars": ["lorry", "mixer", "pump"]}}]},
    {"name": "Ground", "position": [0, -1, 0], "components": [{"type": "BoxCollider", "fields": {"size": [600, 2, 600]}}]},
    {"prefab": "prefabs/lorry.json", "id": "lorry", "position": [0, 0.3, 0]},
    {"prefab": "prefabs/concreteMixer.json", "id": "mixer", "position": [40, 0.3, 0]},
    {"prefab": "prefabs/concretePump.json", "id": "pump", "position": [80, 0.3, 0]},
    {"id": "start", "name": "Start", "position": [0, 0, 0]},
    {"name": "LorryDrive", "components": [{"type": "ScreenControl", "fields": {"type": "Track", "ScreenMode": "DRIVEMODE"}}]},
    {"name": "MixerDrive", "components": [{"type": "ScreenControl", "fields": {"type": "ConcreteMixer", "ScreenMode": "DRIVEMODE"}}]},
    {"name": "PumpDrive", "components": [{"type": "ScreenControl", "fields": {"type": "СoncretePump", "ScreenMode": "DRIVEMODE"}}]}]})";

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
    // With A held and the pedal kept at about 5 km/h: the heading change per metre rolled,
    // degrees, over the first 20 m after the wheels have come to full lock.
    float degreesPerMetreAtWalkingPace(CarType type) {
        player->currentCar = player->FindCarByType(type);
        player->SpawnCar(w->findObject("Start")->node());
        w.run(1.0f);
        const gw::Node& car = player->currentCar->node();
        const gw::Rigidbody& body = *car.object().getComponent<gw::Rigidbody>();
        constexpr float dt = 1.0f / 60.0f;
        constexpr float walkingPace = 5.0f / 3.6f;  // m/s
        input->axes().setAxis("Horizontal", -1.0f);
        glm::vec3 last = car.position();
        float rolled = 0.0f;
        float turned = 0.0f;
        for (int i = 0; i < 60 * 60 && rolled < 25.0f; ++i) {
            input->axes().setAxis("Vertical", body.speed() < walkingPace ? 1.0f : 0.0f);
            last = car.position();
            const float heading = yaw(car);
            w.frame(dt);
            rolled += glm::distance(car.position(), last);
            if (rolled > 5.0f)
                turned += gw::wrapDegrees(yaw(car) - heading + 180.0f) - 180.0f;
        }
        input->axes().setAxis("Horizontal", 0.0f);
        input->axes().setAxis("Vertical", 0.0f);
        return rolled > 5.0f ? std::abs(turned) / (rolled - 5.0f) : 0.0f;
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

}  // namespace
