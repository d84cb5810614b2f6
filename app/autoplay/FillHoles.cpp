// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "app/autoplay/FillHoles.h"

#include <algorithm>
#include <cmath>

#include "app/autoplay/Autopilot.h"
#include "app/autoplay/PlanView.h"
#include "framework/registry/Registered.h"
#include "missions/zones/Hole.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/PlayerController.h"

namespace {

using Construction::ScreenControl;

constexpr float kPastTheHole = 2.2f;  // m the chute's joint stops beyond the hole
constexpr float kAimed = 4.0f;        // degrees the chute may point off the hole
constexpr float kCreep = 2.0f;        // m/s over the last metres
constexpr float kLookAhead = 7.0f;    // m along the line through the hole
constexpr float kChuteReach = 3.4f;   // m from the chute's joint its outlet reaches, lowered

gw::Node* descendant(gw::Node& node, std::string_view name) {
    for (gw::Node* child : node.children()) {
        if (child->object().name() == name)
            return child;
        if (gw::Node* found = descendant(*child, name))
            return found;
    }
    return nullptr;
}

}  // namespace

void FillHoles::update(Autopilot& pilot, Construction::TaskFillHole& task) {
    auto* player = Construction::registered<Construction::PlayerController>();
    Construction::Vehicle* car = player ? player->currentCar.get() : nullptr;
    auto* input = pilot.world().service<gw::InputSystem>();
    Construction::Hole* hole = task.hole.get();
    gw::Node* joint = car ? descendant(car->node(), "ChuteSwing") : nullptr;
    gw::Node* outlet = car ? descendant(car->node(), "Outlet") : nullptr;
    if (!input || !hole || !joint || !outlet)
        return;
    const glm::vec2 target = flat(hole->node().position());
    if (task_.get() != &task) {
        task_ = &task;
        phase_ = Phase::Approach;
        heading_ = glm::normalize(target - flat(car->node().position()));
    }
    gw::InputAxes& axes = input->axes();
    auto* body = car->object().getComponent<gw::Rigidbody>();
    const float speed = body ? glm::length(body->velocity()) : 0.0f;
    const float past = glm::dot(flat(joint->position()) - target, heading_);

    if (phase_ == Phase::Approach) {
        if (!pilot.inMode(ScreenControl::DrivingMode::DRIVEMODE))
            return;
        // Follow the line through the hole, aiming a little ahead on it, so the mixer comes
        // onto the line and passes straight over the hole.
        const float along = glm::dot(flat(car->node().position()) - target, heading_);
        const glm::vec2 ahead = target + heading_ * (along + kLookAhead);
        pilot.driveTowards({ahead.x, 0.0f, ahead.y});
        axes.setAxis("Lever1", 1.0f);  // the chute up, clear of the hole
        axes.setAxis("Lever2", 0.0f);
        const float left = kPastTheHole - past;
        if (left <= 0.0f) {
            phase_ = Phase::Stop;
        } else if (left < 12.0f && speed > kCreep) {
            axes.setAxis("Vertical", speed > kCreep + 1.0f ? -1.0f : 0.0f);
        }
        return;
    }
    if (phase_ == Phase::Stop) {
        pilot.releaseControls();
        axes.setAxis("Vertical", speed > 0.2f ? -1.0f : 0.0f);
        axes.setAxis("Lever1", 1.0f);
        if (speed <= 0.2f)
            phase_ = Phase::Pour;
        return;
    }
    const glm::vec2 from = flat(joint->position());
    if (glm::distance(from, target) > kChuteReach) {
        // Stopped out of the chute's reach: round again.
        phase_ = Phase::Approach;
        heading_ = glm::normalize(target - flat(car->node().position()));
        return;
    }
    if (!pilot.inMode(ScreenControl::DrivingMode::WORKMODE))
        return;
    // A positive swing takes the chute towards the mixer's right, against the turn measured
    // from the chute to the hole.
    const float turn = turnBetween(flat(outlet->position()) - from, target - from);
    axes.setAxis("Lever2", std::abs(turn) > kAimed ? (turn > 0.0f ? -1.0f : 1.0f) : 0.0f);
    axes.setAxis("Lever1", std::abs(turn) > kAimed ? 1.0f : -1.0f);
}
