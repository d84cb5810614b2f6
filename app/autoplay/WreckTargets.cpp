// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "app/autoplay/WreckTargets.h"

#include <cmath>
#include <limits>

#include "app/autoplay/Autopilot.h"
#include "app/autoplay/DriveToPoint.h"
#include "framework/registry/Registered.h"
#include "missions/tasks/TaskDestroy.h"
#include "platform/core/Node.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "vehicles/PlayerController.h"

using namespace Construction;

// Picks the tower's slew direction afresh on each call from the signed bearings of the targets
// still tagged as bricks. The chosen target and direction are kept between calls, so the tower
// keeps turning through a target instead of stopping at it.
void WreckTargets::swing(Autopilot& pilot, TaskDestroy& task) {
    constexpr float swingThrough = 20.0f;  // degrees from a target where the swing no longer turns
    auto* player = registered<PlayerController>();
    Vehicle* car = player ? player->currentCar.get() : nullptr;
    auto* input = pilot.world().service<gw::InputSystem>();
    gw::Node* tower = car ? car->node().find("Tower") : nullptr;
    if (!tower || !input || !pilot.inMode(ScreenControl::DrivingMode::WORKMODE))
        return;
    Destroyble* nearest = nullptr;
    float nearestBearing = std::numeric_limits<float>::max();
    for (const gw::Ref<Destroyble>& target : task.objects) {
        if (!target || target->object().tag() != "Brick")
            continue;
        const float b =
            DriveToPoint::bearing(tower->position(), tower->forward(), target->node().position());
        // Compares sizes, not signs: -15 beats 40, and the sign is kept to choose the direction.
        if (std::abs(b) < std::abs(nearestBearing)) {
            nearestBearing = b;
            nearest = target.get();
        }
    }
    if (!nearest)
        return;
    // A new target sets the direction from its side. For the same one, swinging at 1 with the
    // bearing at -10 carries on, while -25 turns back; from 160 degrees on the direction holds, as
    // the bearing's sign flips behind the tower.
    if (nearest != target_.get()) {
        target_ = nearest;
        direction_ = nearestBearing >= 0.0f ? 1.0f : -1.0f;
    } else if (std::abs(nearestBearing) > swingThrough &&
               (nearestBearing >= 0.0f) != (direction_ > 0.0f) &&
               std::abs(nearestBearing) < 180.0f - swingThrough) {
        // Swung well past it without a hit: come back the other way.
        direction_ = -direction_;
    }
    input->axes().setAxis("CraneHorizontal", direction_);
}
