// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/machines/CraneController.h"

#include "framework/registry/Registered.h"
#include "framework/screens/ScreenControl.h"
#include "platform/core/Math.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/MachineInput.h"
#include "vehicles/Vehicle.h"
#include "vehicles/machines/WorkingMachine.h"
#include "vehicles/parts/Angles.h"

// Works a crane's boom, telescope, tower and rope, a chain of hinged bones. onStart collects the
// hinges and the sections' resting lengths. From then on the rope top is kept upright and gaps
// between bones are closed in each physics step and each frame, while the levers act only with the
// work screen up. onFrame clears playHydraulicSound, lets the four motions raise it, and then
// updates the sound, so that order must stay. moveRope shifts hinge anchors only; the bones follow
// through the physics and holdRopeTogether.
void CraneController::describe(gw::TypeBuilder<CraneController>& t) {
    t.field("trossDist", &CraneController::trossDist);
    t.field("towerControl", &CraneController::towerControl);
    t.field("holeCraneControl", &CraneController::holeCraneControl);
    t.field("smallCraneControl", &CraneController::smallCraneControl);
    t.field("hookCraneControl", &CraneController::hookCraneControl);
    t.field("holeCrane", &CraneController::holeCrane);
    t.field("telescopicArms", &CraneController::telescopicArms);
    t.field("hook", &CraneController::hook);
    t.field("ballTransform", &CraneController::ballTransform);
    t.field("trossAnchor", &CraneController::trossAnchor);
    t.field("tower", &CraneController::tower);
    t.field("speedOfVehicle", &CraneController::speedOfVehicle);
    t.field("speedOfTelecsopic", &CraneController::speedOfTelecsopic);
    t.field("speedOfLifting", &CraneController::speedOfLifting);
    t.field("maxTelescopicLength", &CraneController::maxTelescopicLength);
    t.field("minLiftingLength", &CraneController::minLiftingLength);
    t.field("maxLiftingLength", &CraneController::maxLiftingLength);
    t.field("maxTrosLength", &CraneController::maxTrosLength);
    t.field("hydraulicSound", &CraneController::hydraulicSound);
    t.field("minTelescopicLength", &CraneController::minTelescopicLength);
    t.field("playHydraulicSound", &CraneController::playHydraulicSound);
    t.field("currentHydraulicStatus", &CraneController::currentHydraulicStatus);
    t.field("TrossBones", &CraneController::TrossBones);
    t.field("guiControler", &CraneController::guiControler);
}

namespace {

using Construction::ScreenControl;

bool workScreenUp(const Construction::GUIController* gui) {
    return Construction::controlScreenShownIn(gui, ScreenControl::DrivingMode::WORKMODE);
}

}  // namespace

void CraneController::onStart() {
    guiControler = Construction::registered<Construction::GUIController>();
    TrossBoneJoints.clear();
    for (const gw::Ref<gw::SceneObject>& bone : TrossBones)
        TrossBoneJoints.emplace_back(bone ? bone->getComponent<gw::HingeJoint>() : nullptr);
    // The sections' local X at start becomes their lower limit, so they should start drawn in. An
    // empty section still gets an entry, which keeps the indexes in step with telescopicArms.
    minTelescopicLength.clear();
    for (const gw::Ref<gw::SceneObject>& section : telescopicArms)
        minTelescopicLength.push_back(section ? section->node().localPosition().x : 0.0f);
}

void CraneController::onPhysicsStep() {
    keepRopeTopUpright();
    holdRopeTogether();
}

void CraneController::keepRopeTopUpright() {
    if (!trossAnchor)
        return;
    gw::Node& top = trossAnchor->node();
    // The correcting turn is in world space and so goes on the left. It brings the node's right
    // axis to world up; a top that is already upright does not change.
    top.setRotation(gw::fromToRotation(top.right(), glm::vec3(0.0f, 1.0f, 0.0f)) * top.rotation());
}

// Pulls each bone back to the point it hangs from. Moving a bone also moves the point held by the
// next one, so one pass closes the whole chain only if TrossBones runs from the top down.
void CraneController::holdRopeTogether() {
    for (const gw::Ref<gw::HingeJoint>& ref : TrossBoneJoints) {
        gw::HingeJoint* joint = ref.get();
        if (!joint)
            continue;
        gw::Node& bone = joint->node();
        const gw::Rigidbody* above = joint->connectedBody();
        // The connected anchor is in the upper body's own axes, or in world space when the hinge
        // has no connected body.
        const glm::vec3 from = above ? above->node().transformPoint(joint->connectedAnchor())
                                     : joint->connectedAnchor();
        const glm::vec3 gap = from - bone.transformPoint(joint->anchor());
        const float opened = glm::length(gap);
        // Small gaps are left to the physics. With kRopeSlack at 0 or more, passing this test also
        // keeps the division by opened below from being one by zero.
        if (opened <= kRopeSlack)
            continue;
        bone.setPosition(bone.position() + gap);
        if (auto* body = bone.object().getComponent<gw::Rigidbody>()) {
            const glm::vec3 toward = gap / opened;
            const glm::vec3 relative =
                body->velocity() - (above ? above->velocity() : glm::vec3(0.0f));
            const float away = glm::dot(relative, toward);
            // Only speed that would open the gap again is taken out. With away at -2 m/s, 2 m/s
            // towards the upper point is added, so the pair no longer separates; sideways swing
            // and approaching speed stay.
            if (away < 0.0f)
                body->setVelocity(body->velocity() - away * toward);
        }
    }
}

void CraneController::onFrame() {
    // Done before the work-screen test, so the rope also holds together while the crane is being
    // driven.
    keepRopeTopUpright();
    holdRopeTogether();
    restBallWhileDriving();
    if (!workScreenUp(guiControler.get())) {
        if (hydraulicSound)
            hydraulicSound->stop();
        // Cleared along with the stop, so the status does not claim a running sound when the work
        // screen comes back.
        currentHydraulicStatus = false;
        return;
    }
    const float dt = world().time().deltaTime;
    playHydraulicSound = false;
    lift(dt);
    telescope(dt);
    moveRope(dt);
    turnTower(dt);
    updateHydraulicSound(playHydraulicSound, currentHydraulicStatus, hydraulicSound.get());
}

// In drive mode a crane of the AutoCraneWithSphere type has its hook held at ballTransform. This
// runs after holdRopeTogether, so this placement is the one that stands if the hook is also a rope
// bone.
void CraneController::restBallWhileDriving() {
    const auto* vehicle = object().getComponent<Construction::Vehicle>();
    if (!vehicle || !hook || !ballTransform)
        return;
    if (vehicle->currentDriveMode == Construction::Vehicle::DrivingMode::DRIVEMODE &&
        vehicle->carType == CarType::AutoCraneWithSphere)
        hook->node().setPosition(ballTransform->node().position());
}

void CraneController::lift(float dt) {
    if (!holeCrane)
        return;
    const float angle = signedAngle(holeCrane->node().localEulerAngles().z);
    float step = 0.0f;
    // The bound is tested before the step, so the boom can pass it by one step at most: 0.2
    // degrees at 10 degrees/s and a frame of 0.02 s. After that only the other direction moves it.
    if (leverAtOne(holeCraneControl.get()) && angle < maxLiftingLength)
        step = speedOfLifting * dt;
    else if (leverAtZero(holeCraneControl.get()) && angle > minLiftingLength)
        step = -speedOfLifting * dt;
    else
        return;
    holeCrane->node().rotate({0.0f, 0.0f, step});
    playHydraulicSound = true;
}

// All sections move at once and at the same speed, each stopping at its own limit, so a section
// with a short reach stops while the others go on.
void CraneController::telescope(float dt) {
    const bool out = leverAtOne(smallCraneControl.get());
    const bool in = leverAtZero(smallCraneControl.get());
    if (!out && !in)
        return;
    for (std::size_t i = 0; i < telescopicArms.size(); ++i) {
        gw::SceneObject* section = telescopicArms[i].get();
        if (!section)
            continue;
        gw::Node& node = section->node();
        glm::vec3 position = node.localPosition();
        // A section without an entry gets the limit 0: with no maximum it does not extend once its
        // X is 0 or more.
        const float limit = out ? (i < maxTelescopicLength.size() ? maxTelescopicLength[i] : 0.0f)
                                : (i < minTelescopicLength.size() ? minTelescopicLength[i] : 0.0f);
        if (out ? position.x >= limit : position.x <= limit)
            continue;
        // May pass the limit by one step; the next frame's test holds it there.
        position.x += (out ? 1.0f : -1.0f) * speedOfTelecsopic * dt;
        node.setLocalPosition(position);
        playHydraulicSound = true;
    }
}

void CraneController::moveRope(float dt) {
    if (hook && trossAnchor) {
        const glm::vec3 hookAt = hook->node().position();
        const glm::vec3 anchorAt = trossAnchor->node().position();
        trossDist = glm::distance(hookAt, anchorAt);
        // A hook 1 m above the anchor counts as -1 m. With kShortestRope at 0 or more this blocks
        // hauling in further, while paying out stays possible. If the hook or the anchor is
        // missing, the last trossDist is used.
        if (hookAt.y > anchorAt.y)
            trossDist = -trossDist;
    }
    glm::vec3 shift(0.0f);
    if (leverAtZero(hookCraneControl.get()) && trossDist < maxTrosLength)
        shift = glm::vec3(-1.0f, 0.0f, 0.0f) * dt * kPayOutRate;
    else if (leverAtOne(hookCraneControl.get()) && trossDist > kShortestRope)
        shift = glm::vec3(1.0f, 0.0f, 0.0f) * dt * kHaulInRate;
    else
        return;
    // Every hinge gets the full shift, which changes the spacing of each pair of bones, so at the
    // same rate a rope with more bones changes length faster.
    for (const gw::Ref<gw::HingeJoint>& joint : TrossBoneJoints) {
        if (gw::HingeJoint* j = joint.get())
            j->setConnectedAnchor(j->connectedAnchor() + shift);
    }
    playHydraulicSound = true;
}

// The turn comes from the input axis, not from the lever's value; towerControl serves as the
// switch, and without it or with it disabled the tower stands still.
void CraneController::turnTower(float dt) {
    const float turn = inputAxis(world(), "CraneHorizontal");
    if (!tower || !towerControl || !towerControl->enabled() || turn == 0.0f)
        return;
    // Upright in world space whatever the truck's tilt.
    const float yaw = tower->node().eulerAngles().y;
    // An axis value of 0.5 at 20 degrees/s over 0.02 s adds 0.2 degrees of yaw. X and Z are set to
    // 0 every time the tower turns.
    tower->node().setEulerAngles({0.0f, yaw + turn * speedOfVehicle * dt, 0.0f});
    playHydraulicSound = true;
}
