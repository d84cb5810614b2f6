// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/machines/ExcavatorQuarryController.h"

#include "framework/registry/Registered.h"
#include "framework/screens/ScreenControl.h"
#include "platform/anim/ValueAnimator.h"
#include "platform/core/Math.h"
#include "platform/core/MathCodecs.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/MachineInput.h"
#include "vehicles/Vehicle.h"
#include "vehicles/machines/WorkingMachine.h"

// Works a quarry excavator whose stick slides and whose bucket turns, both by restarting a short
// animation every working frame. The stick's target is computed from where its node is now, while
// the bucket's comes from curRotation, an angle kept here and never read back from the node.
// onCreate sets that angle from the vehicle type before any lever can change it. While
// ScreenControl is the active screen, the frame releases the body and leaves the machine's joints
// alone.
void ExcavatorQuarryController::describe(gw::TypeBuilder<ExcavatorQuarryController>& t) {
    t.field("smallArm", &ExcavatorQuarryController::smallArm);
    t.field("scoop", &ExcavatorQuarryController::scoop);
    t.field("smallArmControls", &ExcavatorQuarryController::smallArmControls);
    t.field("scoopControls", &ExcavatorQuarryController::scoopControls);
    t.field("tower", &ExcavatorQuarryController::tower);
    t.field("guiController", &ExcavatorQuarryController::guiController);
    t.field("speedOfExcavator", &ExcavatorQuarryController::speedOfExcavator);
    t.field("speedOfArm", &ExcavatorQuarryController::speedOfArm);
    t.field("speedOfScoop", &ExcavatorQuarryController::speedOfScoop);
    t.field("smallArmMaxDist", &ExcavatorQuarryController::smallArmMaxDist);
    t.field("smallArmMinDist", &ExcavatorQuarryController::smallArmMinDist);
    t.field("scoopMaxAngle", &ExcavatorQuarryController::scoopMaxAngle);
    t.field("scoopMinAngle", &ExcavatorQuarryController::scoopMinAngle);
    t.field("hydraulicSound", &ExcavatorQuarryController::hydraulicSound);
    t.field("playHydraulicSound", &ExcavatorQuarryController::playHydraulicSound);
    t.field("currentHydraulicStatus", &ExcavatorQuarryController::currentHydraulicStatus);
    t.field("typeOfVehicle", &ExcavatorQuarryController::typeOfVehicle);
    t.field("curRotation", &ExcavatorQuarryController::curRotation);
}

void ExcavatorQuarryController::onCreate() {
    // Without a Vehicle on the object, the type already held in the field stays in force.
    if (const auto* vehicle = object().getComponent<Construction::Vehicle>())
        typeOfVehicle = vehicle->carType;
    // Later code changes x alone; y and z keep these values. The bucket's limits have to be on the
    // same scale as x, which is not wrapped: starting from 270, a scoopMaxAngle of 300 leaves 30
    // degrees of upward turn.
    curRotation = typeOfVehicle == CarType::ExcavatorQuarry ? glm::vec3(270.0f, 270.0f, 0.0f)
                                                            : glm::vec3(0.0f);
}

void ExcavatorQuarryController::onStart() {
    currentHydraulicStatus = false;
    guiController = Construction::registered<Construction::GUIController>();
    // Taken now so the first frame's animations already move.
    if (smallArm)
        gw::ValueAnimator::of(*smallArm);
    if (scoop)
        gw::ValueAnimator::of(*scoop);
}

void ExcavatorQuarryController::onFrame() {
    const float dt = world().time().deltaTime;
    gw::Rigidbody* body = object().getComponent<gw::Rigidbody>();
    const Construction::GUIController* gui = guiController.get();
    // Returning here also stops new animation targets from being set while driving.
    if (gui && gui->isActiveScreen<Construction::ScreenControl>()) {
        releaseForDriving(body, hydraulicSound.get());
        return;
    }
    parkForWork(body);
    playHydraulicSound = false;

    const float slew = inputAxis(world(), "ExcavatorHorizontal");
    if (slew != 0.0f && tower) {
        const float yaw = tower->node().localEulerAngles().y;
        // Pitch and roll are written as zero, so the tower keeps nothing but its yaw about the
        // parent.
        tower->node().setLocalEulerAngles({0.0f, yaw + slew * speedOfExcavator * dt, 0.0f});
        playHydraulicSound = true;
    }
    moveStick(dt);
    turnBucket(dt);
    updateHydraulicSound(playHydraulicSound, currentHydraulicStatus, hydraulicSound.get());
}

void ExcavatorQuarryController::moveStick(float dt) {
    if (!smallArm)
        return;
    // The node may still be easing, so this can be a point on the way to the last target. From y =
    // 2, at 10 units/s and 0.02 s, the new target is 1.8 or 2.2.
    glm::vec3 position = smallArm->node().localPosition();
    float direction = 0.0f;
    // The lever's one end lowers local Y towards smallArmMinDist and its zero end raises it
    // towards smallArmMaxDist; in between, direction stays 0.
    if (leverAtOne(smallArmControls.get()) && smallArmMinDist < position.y) {
        direction = -1.0f;
    } else if (leverAtZero(smallArmControls.get()) && smallArmMaxDist > position.y) {
        direction = 1.0f;
    }
    if (direction != 0.0f)
        playHydraulicSound = true;
    // A new animation every frame, also a standing one, so a released lever stops the stick.
    position.y += direction * speedOfArm * dt;
    gw::ValueAnimator::of(*smallArm).moveLocal(position, kEaseSeconds);
}

void ExcavatorQuarryController::turnBucket(float dt) {
    float direction = 0.0f;
    // The limits are tested on the commanded angle, not on the eased pose. The test precedes the
    // step, so at 29.5 with a limit of 30 a step of 1 ends at 30.5, after which this direction is
    // refused.
    if (leverAtOne(scoopControls.get()) && curRotation.x > scoopMinAngle) {
        direction = -1.0f;
    } else if (leverAtZero(scoopControls.get()) && curRotation.x < scoopMaxAngle) {
        direction = 1.0f;
    }
    if (direction != 0.0f)
        playHydraulicSound = true;
    // The command accumulates over frames, so after the lever is let go the bucket still eases to
    // the last commanded angle instead of stopping where it is.
    curRotation.x += direction * speedOfScoop * dt;
    if (scoop)
        gw::ValueAnimator::of(*scoop).rotateLocal(gw::eulerToQuat(curRotation), kEaseSeconds);
}
