// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "ground/ScoopController.h"

#include "ground/FillContainer.h"
#include "ground/IFillTask.h"
#include "missions/CurrentTask.h"
#include "platform/anim/ValueAnimator.h"
#include "platform/core/Math.h"
#include "vehicles/Vehicle.h"

namespace {

// Runs a bucket's dig and dump cycle. Each frame it measures the tilt, digs if the bucket is empty
// and in the right place, dumps if it is loaded and allowed to, and then updates scoopOpen. The
// zone, soil and truck flags are inputs that this code reads but does not set. inScoop links the
// two halves: digging fills it and dumping empties it.
constexpr float kDumpMargin = 20.0f;  // degrees past maxAngleToEmptyScoop
constexpr float kDoorOpen = 60.0f;    // degrees about the door's X axis
constexpr float kDoorSeconds = 0.2f;  // s

}  // namespace

void ScoopController::describe(gw::TypeBuilder<ScoopController>& t) {
    t.field("scoop", &ScoopController::scoop);
    t.field("excavator", &ScoopController::excavator);
    t.field("ground", &ScoopController::ground);
    t.field("groundEffect", &ScoopController::groundEffect);
    t.field("scoopDoor", &ScoopController::scoopDoor);
    t.field("isScoopClose", &ScoopController::isScoopClose);
    t.field("maxAngleToEmptyScoop", &ScoopController::maxAngleToEmptyScoop);
    t.field("correctZone", &ScoopController::correctZone);
    t.field("underGround", &ScoopController::underGround);
    t.field("scoopOverTruck", &ScoopController::scoopOverTruck);
    t.operation("OnOpenScoopDoorButton", &ScoopController::OnOpenScoopDoorButton);
}

void ScoopController::onStart() {
    if (gw::SceneObject* bucket = scoop.get()) {
        scoopTransform = bucket;
        deformer = bucket->getComponentInParent<Deformer>();
    }
}

void ScoopController::OnOpenScoopDoorButton() {
    isScoopClose = !isScoopClose;
    if (gw::SceneObject* door = scoopDoor.get()) {
        // The pose is absolute, so pressing the button again during the swing still ends at
        // exactly 0 or 60 degrees.
        const glm::vec3 pose(isScoopClose ? 0.0f : kDoorOpen, 0.0f, 0.0f);
        gw::ValueAnimator::of(*door).rotateLocal(gw::eulerToQuat(pose), kDoorSeconds);
    }
}

void ScoopController::onFrame() {
    measureAngle();
    checkDig();
    checkDump();
    // With maxAngleToEmptyScoop at 30, the bucket counts as open at 50 degrees or less, negative
    // angles included. This comes after checkDump, which therefore sees the previous frame's
    // value.
    scoopOpen = angleFromNormal <= maxAngleToEmptyScoop + kDumpMargin;
}

// The angle between world up and the bucket's right axis is 0 to 180 degrees. It turns negative
// when the machine's root lies on the side that axis points to, so tilts to either side can be
// told apart.
void ScoopController::measureAngle() {
    gw::SceneObject* bucket = scoopTransform.get();
    if (!bucket)
        return;
    const gw::Node& b = bucket->node();
    angleFromNormal = gw::angleBetween(gw::axes::up, b.right());
    if (gw::SceneObject* root = excavator.get()) {
        const glm::vec3 toRoot = root->node().position() - b.position();
        // Height is left out of the direction, so raising or lowering the arm alone does not flip
        // the sign.
        if (glm::dot(glm::vec3(toRoot.x, 0.0f, toRoot.z), b.right()) > 0.0f)
            angleFromNormal = -angleFromNormal;
    }
}

// A held load blocks further digging, so the soil is deformed once per load and not on each frame
// spent in the ground.
void ScoopController::checkDig() {
    if (!correctZone || !underGround || inScoop)
        return;
    inScoop = ground;
    if (gw::SceneObject* soil = ground.get())
        soil->setActive(true);
    if (Deformer* d = deformer.get())
        d->ScoopDeform();
}

// An open door lets any machine dump at any tilt. With the door shut, the bucket must be tipped
// and the machine must be one of the two excavator types.
bool ScoopController::mayDump() const {
    if (!isScoopClose)
        return true;
    const Construction::Vehicle* vehicle =
        excavator ? excavator->getComponent<Construction::Vehicle>() : nullptr;
    return scoopOpen && vehicle && isExcavator(vehicle->carType);
}

bool ScoopController::isExcavator(CarType type) {
    return type == CarType::Excavator || type == CarType::ExcavatorQuarry;
}

void ScoopController::checkDump() {
    gw::SceneObject* held = inScoop.get();
    if (!held || !mayDump())
        return;
    if (held == ground.get()) {
        if (gw::ParticleEffect* effect = groundEffect.get()) {
            // An effect still running from the last dump is stopped first, so that each dump
            // starts it afresh.
            if (effect->isPlaying())
                effect->stop();
            effect->play();
        }
        // The cast gives null when the current task is not a fill task. The soil is then dumped
        // without filling a bed.
        auto* fill = dynamic_cast<Construction::IFillTask*>(Construction::currentTask());
        if (scoopOverTruck && fill) {
            if (Construction::FillContainer* bed = fill->Container())
                bed->TurnOnNext();
        }
    }
    held->setActive(false);
    inScoop.reset();
}
