// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "app/autoplay/PourSlab.h"

#include <algorithm>
#include <cmath>

#include "app/autoplay/Autopilot.h"
#include "app/autoplay/PlanView.h"
#include "framework/registry/Registered.h"
#include "ground/AsphaltZoneToPump.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/PlayerController.h"
#include "vehicles/machines/PumpController.h"

namespace {

using Construction::ScreenControl;

constexpr float kParked = 1.5f;      // m from the tower to the stand's middle
constexpr float kAngleSlack = 2.0f;  // degrees a segment may sit off its working angle
constexpr float kReachSlack = 0.4f;  // m the hose end may sit off the zone's distance
// The working pose's angles of the second and later segments; the first one reaches.
constexpr float kWorkingAngles[] = {-20.0f, -40.0f, -50.0f};
constexpr float kFirstSegmentLowest = -45.0f;  // flatter, the hose end nears the slab
constexpr float kFirstSegmentHighest = 0.0f;
const char* const kLevers[] = {"Lever1", "Lever2", "Lever3"};

float leverTowards(float now, float wanted, float slack) {
    if (now < wanted - slack)
        return 1.0f;
    return now > wanted + slack ? -1.0f : 0.0f;
}

// The unpoured zone nearest the hose end; none when every zone is poured.
Construction::AsphaltZoneToPump* nextZone(const AsphaltZoneSpawner& spawner, glm::vec2 hose) {
    Construction::AsphaltZoneToPump* best = nullptr;
    float bestDistance = 0.0f;
    for (auto* zone : spawner.object().getComponentsInChildren<Construction::AsphaltZoneToPump>()) {
        auto* collider = zone->object().getComponent<gw::Collider>();
        if (!collider || !collider->enabled())
            continue;
        const float d = glm::distance(flat(zone->node().position()), hose);
        if (!best || d < bestDistance) {
            best = zone;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

void PourSlab::update(Autopilot& pilot, Construction::TaskFillConcrete& task) {
    auto* player = Construction::registered<Construction::PlayerController>();
    Construction::Vehicle* car = player ? player->currentCar.get() : nullptr;
    auto* pump = car ? car->object().getComponent<PumpController>() : nullptr;
    auto* input = pilot.world().service<gw::InputSystem>();
    gw::SceneObject* stand = pilot.world().findObject("PumpStand");
    AsphaltZoneSpawner* spawner = task.zoneSpawner.get();
    if (!pump || !input || !stand || !spawner || !pump->tower || !pump->hoseEnd ||
        pump->armsInputs.size() < std::size(kLevers))
        return;
    gw::InputAxes& axes = input->axes();
    if (phase_ == Phase::Park) {
        auto* body = car->object().getComponent<gw::Rigidbody>();
        const float speed = body ? glm::length(body->velocity()) : 0.0f;
        // The stand is where the boom's tower goes.
        const float left =
            glm::distance(flat(pump->tower->node().position()), flat(stand->node().position()));
        if (left < kParked && speed < 0.3f) {
            pilot.releaseControls();
            phase_ = Phase::Unfold;
            return;
        }
        if (!pilot.inMode(ScreenControl::DrivingMode::DRIVEMODE))
            return;
        pilot.driveTowards(stand->node().position());
        // Slow for the stand, and brake on it.
        const float wanted = std::clamp(left * 0.4f, 0.0f, 11.0f);
        if (left < kParked || speed > wanted + 1.0f)
            axes.setAxis("Vertical", -1.0f);
        else if (speed > wanted)
            axes.setAxis("Vertical", 0.0f);
        return;
    }
    if (!pilot.inMode(ScreenControl::DrivingMode::WORKMODE))
        return;
    if (phase_ == Phase::Unfold) {
        bool unfolded = true;
        for (std::size_t i = 0; i < std::size(kLevers); ++i) {
            const float lever =
                leverTowards(pump->armsInputs[i].signedAngle(), kWorkingAngles[i], kAngleSlack);
            axes.setAxis(kLevers[i], lever);
            unfolded = unfolded && lever == 0.0f;
        }
        if (unfolded)
            phase_ = Phase::Pour;
        return;
    }
    // Hose down and spray on, once each; a tap's finger is lifted first.
    if (pilot.tapping() || !pump->concreteHoseStatus || !pump->concreteStatus) {
        pilot.tap(pilot.buttonForKey(pump->concreteHoseStatus ? "Spray" : "Hose"));
        return;
    }
    const glm::vec2 tower = flat(pump->tower->node().position());
    const glm::vec2 hose = flat(pump->hoseEnd->node().position());
    Construction::AsphaltZoneToPump* zone = nextZone(*spawner, hose);
    if (!zone)
        return;
    const glm::vec2 target = flat(zone->node().position());
    const float slew = turnBetween(hose - tower, target - tower);
    axes.setAxis("ConcretePumpHorizontal", std::clamp(slew / 10.0f, -1.0f, 1.0f));
    // Lowering the first segment reaches further out.
    const float first = pump->armsInputs[0].signedAngle();
    float reach =
        -leverTowards(glm::distance(hose, tower), glm::distance(target, tower), kReachSlack);
    if ((reach < 0.0f && first <= kFirstSegmentLowest) ||
        (reach > 0.0f && first >= kFirstSegmentHighest))
        reach = 0.0f;
    axes.setAxis("Lever1", reach);
}
