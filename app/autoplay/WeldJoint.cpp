// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "app/autoplay/WeldJoint.h"

#include <algorithm>

#include "app/autoplay/Autopilot.h"
#include "framework/registry/Registered.h"
#include "missions/tasks/TaskWelding.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/PlayerController.h"

using Construction::ScreenControl;

namespace {
constexpr float overJoint = 0.8f;  // m between the head and the zone's middle, seen from above
constexpr float stopped = 0.2f;    // m/s
}  // namespace

void weldJoint(Autopilot& pilot, Construction::TaskWelding& task) {
    auto* player = Construction::registered<Construction::PlayerController>();
    Construction::Vehicle* car = player ? player->currentCar.get() : nullptr;
    Construction::WeldingZone* zone = task.zone.get();
    auto* input = pilot.world().service<gw::InputSystem>();
    gw::Node* head = car ? car->node().find("WelderHanger/Welder") : nullptr;
    if (!car || !zone || !input || !head)
        return;
    gw::InputAxes& axes = input->axes();
    const auto* body = car->object().getComponent<gw::Rigidbody>();
    const glm::vec3 velocity = body ? body->velocity() : glm::vec3(0.0f);
    const float speed = glm::length(velocity);
    const glm::vec3 joint = zone->node().position();
    const glm::vec3 headAt = head->position();
    const float off = glm::length(glm::vec2(joint.x - headAt.x, joint.z - headAt.z));
    if (off < overJoint && speed < stopped) {
        if (pilot.inMode(ScreenControl::DrivingMode::WORKMODE))
            axes.setAxis("Lever1", -1.0f);
        return;
    }
    if (!pilot.inMode(ScreenControl::DrivingMode::DRIVEMODE))
        return;
    axes.setAxis("Lever1", 1.0f);
    if (off < overJoint) {
        // Over the joint: brake to a stand.
        const bool forwards = glm::dot(velocity, car->node().forward()) >= 0.0f;
        axes.setAxis("Vertical", forwards ? -1.0f : 1.0f);
        axes.setAxis("Horizontal", 0.0f);
        return;
    }
    // Aim the machine's middle where the head then lies over the joint; creep in the last metres.
    pilot.driveTowards(joint + (car->node().position() - headAt));
    if (speed > 0.6f + off * 0.3f)
        axes.setAxis("Vertical", -0.6f);
    else
        axes.setAxis("Vertical", std::min(axes.axis("Vertical"), off < 10.0f ? 0.5f : 1.0f));
}
