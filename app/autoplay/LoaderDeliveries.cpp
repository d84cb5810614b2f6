// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "app/autoplay/LoaderDeliveries.h"

#include <algorithm>
#include <cmath>

#include "app/autoplay/DriveToPoint.h"
#include "framework/registry/Registered.h"
#include "ground/Content.h"
#include "ground/FrontalLoaderScoop.h"
#include "ground/VisualContentStorage.h"
#include "missions/tasks/TaskFillContent.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/PlayerController.h"
#include "vehicles/machines/FrontalLoaderControl.h"

using namespace Construction;

namespace {
constexpr float pileReach = 2.6f;     // m from the bucket to the pile's middle when it is in
constexpr float zoneReach = 2.0f;     // m from the bucket to the zone's middle to tip there
constexpr float backOut = 9.0f;       // m from the pile or zone to back away before turning
constexpr float carryArm = 35.0f;     // degrees the arm is raised to carry and tip
constexpr float fullBack = 38.0f;     // degrees of bucket roll that take a load
constexpr float fillPatience = 3.0f;  // s rolled back before creeping further in

float flatDistance(glm::vec3 a, glm::vec3 b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// Full lever towards a wanted angle, none within a degree of it.
float towards(float angle, float wanted) {
    if (angle < wanted - 1.0f)
        return 1.0f;
    if (angle > wanted + 1.0f)
        return -1.0f;
    return 0.0f;
}

// Forward towards a point, slowing to a crawl as the distance left closes.
void approach(const LoaderView& v, glm::vec3 target, float left, LoaderCommand& c) {
    c.steering =
        std::clamp(DriveToPoint::bearing(v.position, v.forward, target) / 25.0f, -1.0f, 1.0f);
    const float wanted = std::clamp(left * 0.6f, 0.8f, 4.0f);
    if (v.forwardSpeed < wanted)
        c.throttle = 1.0f;
    else if (v.forwardSpeed > wanted + 1.0f)
        c.throttle = -1.0f;
}

void standStill(const LoaderView& v, LoaderCommand& c) {
    if (v.forwardSpeed > 0.1f)
        c.throttle = -1.0f;
    else if (v.forwardSpeed < -0.1f)
        c.throttle = 1.0f;
}

// Straight back, at a walking pace.
void reverse(const LoaderView& v, LoaderCommand& c) {
    c.throttle = v.forwardSpeed > -2.0f ? -1.0f : 0.0f;
}
}  // namespace

void LoaderDeliveries::enter(Phase phase) {
    phase_ = phase;
    inPhase_ = 0.0f;
}

LoaderCommand LoaderDeliveries::update(const LoaderView& v, float seconds) {
    inPhase_ += seconds;
    LoaderCommand c;
    switch (phase_) {
        case Phase::ToPile: {
            c.arm = towards(v.armAngle, 0.0f);
            c.bucket = towards(v.bucketAngle, 0.0f);
            const float left = flatDistance(v.bucket, v.pile) - pileReach;
            approach(v, v.pile, left, c);
            if (left <= 0.0f)
                enter(Phase::Fill);
            break;
        }
        case Phase::Fill:
            c.bucket = 1.0f;
            standStill(v, c);
            if (v.bucketAngle > fullBack && inPhase_ > fillPatience && !v.loaded)
                c.throttle = 0.4f;  // not in far enough: creep on with the bucket rolled back
            if (v.loaded)
                enter(Phase::BackFromPile);
            break;
        case Phase::BackFromPile:
            c.arm = towards(v.armAngle, carryArm);
            reverse(v, c);
            if (flatDistance(v.position, v.pile) > backOut)
                enter(Phase::ToZone);
            break;
        case Phase::ToZone: {
            c.arm = towards(v.armAngle, carryArm);
            const float left = flatDistance(v.bucket, v.zone) - zoneReach;
            approach(v, v.zone, left, c);
            if (left <= 0.0f)
                enter(Phase::Tip);
            break;
        }
        case Phase::Tip:
            c.bucket = -1.0f;
            standStill(v, c);
            if (!v.loaded)
                enter(Phase::BackFromZone);
            break;
        case Phase::BackFromZone:
            c.bucket = towards(v.bucketAngle, 0.0f);
            reverse(v, c);
            if (flatDistance(v.position, v.zone) > backOut)
                enter(Phase::ToPile);
            break;
    }
    return c;
}

void LoaderDeliveries::drive(gw::World& world, const Task& task) {
    const auto* fill = dynamic_cast<const TaskFillContent*>(&task);
    auto* player = registered<PlayerController>();
    Vehicle* car = player ? player->currentCar.get() : nullptr;
    auto* loader = car ? car->object().getComponent<FrontalLoaderControl>() : nullptr;
    auto* bucket = car ? car->object().getComponentInChildren<FrontalLoaderScoop>() : nullptr;
    auto* input = world.service<gw::InputSystem>();
    const UnloadingZoneContent* zone =
        fill && !fill->zones.empty() ? fill->zones.front().get() : nullptr;
    if (!loader || !bucket || !input || !zone)
        return;
    // The pile is the stone on the ground that a bucket can meet.
    const Content* pile = nullptr;
    for (const Content* content : world.findAll<Content>()) {
        if (content->object().activeInHierarchy() && !content->IsConsumed() &&
            content->object().getComponent<gw::Collider>() &&
            !content->node().isChildOf(car->node()))
            pile = content;
    }
    if (!pile)
        return;
    LoaderView v;
    v.position = car->node().position();
    v.forward = car->node().forward();
    if (auto* body = car->object().getComponent<gw::Rigidbody>())
        v.forwardSpeed = glm::dot(body->velocity(), v.forward);
    v.bucket = bucket->node().position();
    v.armAngle = loader->currentArmAngle;
    v.bucketAngle = loader->currentScoopAngle;
    const VisualContentStorage* storage = bucket->contentStorage.get();
    v.loaded = storage && storage->CurrentContent();
    v.pile = pile->node().position();
    v.zone = zone->node().position();
    const LoaderCommand c = update(v, world.time().deltaTime);
    gw::InputAxes& axes = input->axes();
    axes.setAxis("Vertical", c.throttle);
    axes.setAxis("Horizontal", c.steering);
    axes.setAxis(loader->armAxisName, c.arm);
    axes.setAxis(loader->scoopAxisName, c.bucket);
}
