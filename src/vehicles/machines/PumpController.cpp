// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/machines/PumpController.h"

#include "framework/registry/Registered.h"
#include "framework/screens/ScreenControl.h"
#include "platform/core/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehiclePhysics.h"
#include "vehicles/MachineInput.h"
#include "vehicles/PlayerController.h"
#include "vehicles/machines/WorkingMachine.h"

// Moves the pump in the physics step and settles sound and release from parking in the frame. With
// a pump screen shown, onPhysicsStep parks or brakes the truck in work mode, then turns tower,
// boom and hose. These share playHydraulicSound, which onFrame passes on to the sound. The button
// operations flip flags that moveHose reads on its next step, and the collision operations block
// single segments through canMoveUp and canMoveDown, which moveBoom obeys.
void PumpController::describe(gw::TypeBuilder<PumpController>& t) {
    t.field("tower", &PumpController::tower);
    t.field("concreteSpray", &PumpController::concreteSpray);
    t.field("concreteHose", &PumpController::concreteHose);
    t.field("hoseEnd", &PumpController::hoseEnd);
    t.field("speedTower", &PumpController::speedTower);
    t.field("speedHose", &PumpController::speedHose);
    t.field("armsInputs", &PumpController::armsInputs);
    t.field("objectOnConcreteLayer", &PumpController::objectOnConcreteLayer);
    t.field("hydraulicSound", &PumpController::hydraulicSound);
    t.field("hoseLiftDown", &PumpController::hoseLiftDown);
    t.field("concreteHoseStatus", &PumpController::concreteHoseStatus);
    t.field("concreteStatus", &PumpController::concreteStatus);
    t.field("concreteClicked", &PumpController::concreteClicked);
    t.field("playHydraulicSound", &PumpController::playHydraulicSound);
    t.field("currentHydraulicStatus", &PumpController::currentHydraulicStatus);
    t.field("guiControler", &PumpController::guiControler);
    t.operation("OnHoseButtonClicked", &PumpController::OnHoseButtonClicked);
    t.operation("OnConcreteButtonClicked", &PumpController::OnConcreteButtonClicked);
    t.operation("OnCollisionDetected", &PumpController::OnCollisionDetected);
    t.operation("OnCollisionFinished", &PumpController::OnCollisionFinished);
}

namespace {

using Construction::ScreenControl;

// Null stands for no control screen as well as for another machine's, so callers need one test.
const ScreenControl* pumpScreen(const Construction::GUIController* gui) {
    const ScreenControl* control = Construction::shownControlScreen(gui);
    return control && control->type == CarType::СoncretePump ? control : nullptr;
}

}  // namespace

void PumpController::onStart() {
    concreteHoseStatus = false;
    concreteClicked = false;
    concreteStatus = false;
    // Has to be read before the first moveHose, which turns the hose away from this pose and later
    // back to it.
    if (concreteHose)
        defaultHoseRotation = concreteHose->node().localRotation();
    for (ArmInput& segment : armsInputs) {
        segment.canMoveUp = true;
        segment.canMoveDown = true;
    }
    currentHydraulicStatus = false;
    guiControler = Construction::registered<Construction::GUIController>();
}

void PumpController::onPhysicsStep() {
    const float dt = world().time().deltaTime;
    gw::Rigidbody* body = object().getComponent<gw::Rigidbody>();
    // Cleared each step and read by onFrame, so frames between two physics steps reuse the last
    // step's answer.
    playHydraulicSound = false;
    const ScreenControl* screen = pumpScreen(guiControler.get());
    if (!screen) {
        if (body)
            body->setKinematic(false);
        brakeUntilParked(body, false);
        HydraulicSound(false);
        return;
    }
    const bool working = screen->ScreenMode == ScreenControl::DrivingMode::WORKMODE;
    if (working)
        parkForWork(body);
    // Comes after parkForWork, so a body already kinematic by now counts as parked and the brake
    // is let go in this same step. The moves below run in either screen mode.
    brakeUntilParked(body, working);
    slewTower(dt);
    moveBoom(dt);
    moveHose(dt);
}

void PumpController::brakeUntilParked(const gw::Rigidbody* body, bool working) {
    auto* physics = object().getComponent<gw::VehiclePhysics>();
    const bool brake = working && body && !body->isKinematic();
    // Acts on a change only: a rolling body in work mode presses the brake, the following steps
    // match braking_ and return, and the body turning kinematic releases it.
    if (!physics || brake == braking_)
        return;
    if (brake)
        physics->PressHandbrake();
    else
        physics->ReleaseHandbrake();
    braking_ = brake;
}

void PumpController::onFrame() {
    // The pump's own screens, wherever the level lists them: the first control screen listed
    // may be any machine's, and the pump would never be heard.
    const ScreenControl* screen = pumpScreen(guiControler.get());
    // The screen test keeps a flag left by the last physics step from sounding once the pump's
    // screen is gone.
    HydraulicSound(screen && playHydraulicSound);
    // Parked for work, the truck is let go again by any screen but its work screen: its drive
    // screen too, or it could never drive off the stand.
    if (screen && screen->ScreenMode == ScreenControl::DrivingMode::WORKMODE)
        return;
    if (gw::Rigidbody* body = object().getComponent<gw::Rigidbody>())
        body->setKinematic(false);
}

void PumpController::slewTower(float dt) {
    const float slew = inputAxis(world(), "ConcretePumpHorizontal");
    if (slew == 0.0f || !tower)
        return;
    gw::Node& node = tower->node();
    node.setEulerAngles(node.eulerAngles() + glm::vec3(0.0f, slew * speedTower * dt, 0.0f));
    playHydraulicSound = true;
}

void PumpController::moveBoom(float dt) {
    for (ArmInput& segment : armsInputs) {
        float rate = 0.0f;
        // A lever held at an end sounds the hydraulics even when a contact has blocked that way
        // and the rate is 0.
        if (leverAtOne(segment.input.get())) {
            playHydraulicSound = true;
            rate = segment.canMoveUp ? segment.speed : 0.0f;
        } else if (leverAtZero(segment.input.get())) {
            playHydraulicSound = true;
            rate = segment.canMoveDown ? -segment.speed : 0.0f;
        }
        if (!segment.arm)
            continue;
        gw::Node& arm = segment.arm->node();
        // The step is taken first and checked after, because the bounds apply to the pose reached:
        // if it takes the angle from 59.9 to 60.1, a maxAngle of 60 undoes it. A segment without a
        // parent is not bounded.
        arm.rotate({rate * dt, 0.0f, 0.0f});
        if (!segment.parent)
            continue;
        const float angle = segment.signedAngle();
        if (angle < segment.minAngle || angle > segment.maxAngle) {
            // Blocked: the step is undone and the whole boom counts as silent.
            playHydraulicSound = false;
            arm.rotate({-rate * dt, 0.0f, 0.0f});
        }
    }
}

void PumpController::moveHose(float dt) {
    if (!concreteHose)
        return;
    gw::Node& hose = concreteHose->node();
    // A share of the turn still left, not a fixed angle: speedHose 2 and dt 0.02 give 0.04 per
    // step, so the hose slows as it nears its target.
    const float fraction = speedHose * dt;
    if (!hoseLiftDown) {
        hose.setLocalRotation(gw::slerp(hose.localRotation(), defaultHoseRotation, fraction));
        return;
    }
    const glm::quat hanging = gw::eulerToQuat({0.0f, -1.0f, 0.0f});
    // The rest pose is local and follows the boom; this one is not, so the hose keeps the same
    // target whatever the boom's angle.
    hose.setRotation(gw::slerp(hose.rotation(), hanging, fraction));
    // Pouring needs both the lowered hose and the spray, but does not wait for the swing to end.
    if (!concreteClicked || !hoseEnd)
        return;
    const auto hit = gw::PhysicsSystem::raycast(world(), hoseEnd->node().position(), -gw::axes::up,
                                                kPourReach, objectOnConcreteLayer);
    if (!hit || !hit->collider)
        return;
    gw::SceneObject& surface = hit->collider->object();
    surface.sendMessage("Pour");
    surface.sendMessage("CheckCollider");
}

void PumpController::HydraulicSound(bool on) {
    updateHydraulicSound(on, currentHydraulicStatus, hydraulicSound.get());
}

PumpController* PumpController::ofCurrentCar() {
    using namespace Construction;
    PlayerController* players = registered<PlayerController>();
    Vehicle* car = players ? players->currentCar.get() : nullptr;
    if (!car || car->carType != CarType::СoncretePump)
        return nullptr;
    return car->object().getComponent<PumpController>();
}

void PumpController::OnHoseButtonClicked() {
    concreteHoseStatus = !concreteHoseStatus;
    hoseLiftDown = concreteHoseStatus;
}

void PumpController::OnConcreteButtonClicked() {
    concreteStatus = !concreteStatus;
    if (concreteSpray)
        concreteSpray->setActive(concreteStatus);
    // Set even with no spray object, so pouring does not depend on the effect.
    concreteClicked = concreteStatus;
}

ArmInput* PumpController::armOf(const gw::SceneObject* obj) {
    for (ArmInput& segment : armsInputs) {
        // Testing obj keeps a null from matching a segment whose arm is unset.
        if (obj && segment.arm.get() == obj)
            return &segment;
    }
    return nullptr;
}

void PumpController::OnCollisionDetected(gw::SceneObject* obj) {
    ArmInput* segment = armOf(obj);
    if (!segment)
        return;
    // The lever tells which way the segment was going at the contact: at 1 only canMoveUp falls,
    // so it can still back away downwards. With the lever in between, neither way is blocked.
    if (leverAtOne(segment->input.get()))
        segment->canMoveUp = false;
    else if (leverAtZero(segment->input.get()))
        segment->canMoveDown = false;
}

void PumpController::OnCollisionFinished(gw::SceneObject* obj) {
    if (ArmInput* segment = armOf(obj)) {
        // Frees both ways, since the lever may have changed ends after the contact began and no
        // longer tells which one was blocked.
        segment->canMoveUp = true;
        segment->canMoveDown = true;
    }
}
