// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/machines/ExcavatorController.h"

#include "framework/registry/Registered.h"
#include "platform/core/World.h"
#include "vehicles/MachineInput.h"
#include "vehicles/machines/TrackScroll.h"
#include "vehicles/machines/WorkingMachine.h"
#include "vehicles/parts/Angles.h"

// Switches an excavator between driving and working each frame. With the driving screen up it
// scrolls the tracks, releases the body and returns; otherwise it parks the body, slews the tower
// and steps boom, stick and bucket through one shared routine. The joints' start values, read in
// onStart, shift the limits passed to that routine, so onStart has to run before the first working
// frame. Whatever moves raises playHydraulicSound, which is cleared before the movements and read
// after them.
void ExcavatorController::describe(gw::TypeBuilder<ExcavatorController>& t) {
    t.field("holeArm", &ExcavatorController::holeArm);
    t.field("smallArm", &ExcavatorController::smallArm);
    t.field("scoop", &ExcavatorController::scoop);
    t.field("holeArmControls", &ExcavatorController::holeArmControls);
    t.field("smallArmControls", &ExcavatorController::smallArmControls);
    t.field("scoopControls", &ExcavatorController::scoopControls);
    t.field("tower", &ExcavatorController::tower);
    t.field("leftTrack", &ExcavatorController::leftTrack);
    t.field("rightTrack", &ExcavatorController::rightTrack);
    t.field("speedOfExcavator", &ExcavatorController::speedOfExcavator);
    t.field("speedOfArm", &ExcavatorController::speedOfArm);
    t.field("speedOfScoop", &ExcavatorController::speedOfScoop);
    t.field("holeArmMaxAngle", &ExcavatorController::holeArmMaxAngle);
    t.field("holeArmMinAngle", &ExcavatorController::holeArmMinAngle);
    t.field("smallArmMaxAngle", &ExcavatorController::smallArmMaxAngle);
    t.field("smallArmMinAngle", &ExcavatorController::smallArmMinAngle);
    t.field("scoopMaxAngle", &ExcavatorController::scoopMaxAngle);
    t.field("scoopMinAngle", &ExcavatorController::scoopMinAngle);
    t.field("hydraulicSound", &ExcavatorController::hydraulicSound);
    t.field("initialHoleArmAngle", &ExcavatorController::initialHoleArmAngle);
    t.field("initialSmallArmAngle", &ExcavatorController::initialSmallArmAngle);
    t.field("initialScoopAngle", &ExcavatorController::initialScoopAngle);
    t.field("playHydraulicSound", &ExcavatorController::playHydraulicSound);
    t.field("currentHydraulicStatus", &ExcavatorController::currentHydraulicStatus);
    t.field("guiController", &ExcavatorController::guiController);
}

namespace {

// This is the z component of the world quaternion, between -1 and 1, and not an angle in degrees;
// a joint that is not set gives 0.
float worldRotationZ(const gw::SceneObject* joint) {
    return joint ? joint->node().rotation().z : 0.0f;
}

}  // namespace

void ExcavatorController::onStart() {
    guiController = Construction::registered<Construction::GUIController>();
    initialHoleArmAngle = worldRotationZ(holeArm.get());
    initialSmallArmAngle = worldRotationZ(smallArm.get());
    initialScoopAngle = worldRotationZ(scoop.get());
    currentHydraulicStatus = false;
}

void ExcavatorController::onFrame() {
    const float dt = world().time().deltaTime;
    gw::Rigidbody* body = object().getComponent<gw::Rigidbody>();
    // The return keeps the levers and the slewing stick without effect while driving.
    if (drivingScreenUp(guiController.get())) {
        animateTracks(dt);
        releaseForDriving(body, hydraulicSound.get());
        return;
    }
    parkForWork(body);
    // Cleared before the first movement, so that the update at the end hears about this frame
    // alone.
    playHydraulicSound = false;

    const float slew = inputAxis(world(), "ExcavatorHorizontal");
    if (slew != 0.0f && tower) {
        // Upright: only the yaw is kept.
        const float yaw = tower->node().eulerAngles().y;
        // At half stick, 10 degrees/s and a frame of 0.02 s, the yaw grows by 0.5 * 10 * 0.02 =
        // 0.1 degrees.
        tower->node().setEulerAngles({0.0f, yaw + slew * speedOfExcavator * dt, 0.0f});
        playHydraulicSound = true;
    }
    // The start value is added to both limits, so the window moves but keeps its width: a start
    // value of 0.5 with limits -30 and 30 gives -29.5 to 30.5.
    ApllyRotationTransform(holeArm.get(), holeArmControls.get(),
                           initialHoleArmAngle + holeArmMinAngle,
                           initialHoleArmAngle + holeArmMaxAngle, speedOfArm);
    ApllyRotationTransform(smallArm.get(), smallArmControls.get(),
                           initialSmallArmAngle + smallArmMinAngle,
                           initialSmallArmAngle + smallArmMaxAngle, speedOfArm);
    ApllyRotationTransform(scoop.get(), scoopControls.get(), initialScoopAngle + scoopMinAngle,
                           initialScoopAngle + scoopMaxAngle, speedOfScoop);
    updateHydraulicSound(playHydraulicSound, currentHydraulicStatus, hydraulicSound.get());
}

void ExcavatorController::ApllyRotationTransform(gw::SceneObject* joint, const gw::Scrollbar* lever,
                                                 float minAngle, float maxAngle, float speed) {
    if (!joint)
        return;
    gw::Node& node = joint->node();
    glm::vec3 euler = node.localEulerAngles();
    // Euler angles may come back as 0..360, where a joint at -10 degrees reads 350 and would seem
    // far above a limit of 30. The signed form is used for the comparisons alone; the step goes
    // onto the raw value, which describes the same rotation.
    const float angle = signedAngle(euler.z);
    const float step = speed * world().time().deltaTime;
    // May overshoot a limit by one step; it is then held there for that direction.
    if (angle < maxAngle && leverAtOne(lever)) {
        // With a limit of 30, a joint at 29.9 and a step of 0.2 ends at 30.1. The next frame
        // refuses this direction, but the opposite lever end still brings it back.
        euler.z += step;
    } else if (angle > minAngle && leverAtZero(lever)) {
        euler.z -= step;
    } else {
        // Lever between its ends, or limit reached: the pose stays untouched and the sound flag is
        // not raised.
        return;
    }
    node.setLocalEulerAngles(euler);
    playHydraulicSound = true;
}

void ExcavatorController::animateTracks(float dt) {
    const gw::Rigidbody* body = object().getComponent<gw::Rigidbody>();
    // Without a rigid body the speed passed on is 0; the two driving axes are passed either way.
    scrollTracks(leftTrack.get(), rightTrack.get(), TrackCoordinate::V,
                 inputAxis(world(), "ExcavatorMovingVertical"),
                 inputAxis(world(), "ExcavatorMovingHorizontal"), body ? body->speed() : 0.0f, dt);
}
