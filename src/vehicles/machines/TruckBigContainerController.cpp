// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/machines/TruckBigContainerController.h"

#include "platform/anim/ValueAnimator.h"
#include "platform/core/Math.h"
#include "platform/core/MathCodecs.h"
#include "platform/core/World.h"
#include "vehicles/MachineInput.h"

// Turns a two-ended lever into the tipping of a dump truck's body and tailgate, frame by frame.
// onStart chooses the starting angles by truck kind and looks for an active load. onFrame then
// re-reads the X angles from the scene, asks leverDirection for -1, 0 or +1, steps the commanded
// angles and hands them to short animations. The commanded body angle also decides when
// EmptyContainer is called, and isConteinerFull keeps that call from dumping the same load twice.
// Other kinds of vehicle leave onFrame early, so neither the tipping nor the pause hold runs for
// them.
void TruckBigContainerController::describe(gw::TypeBuilder<TruckBigContainerController>& t) {
    t.field("ContainerControls", &TruckBigContainerController::ContainerControls);
    t.field("Container_t", &TruckBigContainerController::Container_t);
    t.field("Container_door_t", &TruckBigContainerController::Container_door_t);
    t.field("speedRotation", &TruckBigContainerController::speedRotation);
    t.field("speedRotationDoor", &TruckBigContainerController::speedRotationDoor);
    t.field("minAngle", &TruckBigContainerController::minAngle);
    t.field("maxAngle", &TruckBigContainerController::maxAngle);
    t.field("AnchorOnContainer", &TruckBigContainerController::AnchorOnContainer);
    t.field("AnchorOnCar", &TruckBigContainerController::AnchorOnCar);
    t.field("line", &TruckBigContainerController::line);
    t.field("Contains", &TruckBigContainerController::Contains);
    t.field("curRotation", &TruckBigContainerController::curRotation);
    t.field("curRotationDoor", &TruckBigContainerController::curRotationDoor);
    t.field("rotateModificator", &TruckBigContainerController::rotateModificator);
    t.field("groundParticle", &TruckBigContainerController::groundParticle);
    t.field("isConteinerFull", &TruckBigContainerController::isConteinerFull);
    t.field("isUnderPlaceToDrop", &TruckBigContainerController::isUnderPlaceToDrop);
    t.field("carRigidbody", &TruckBigContainerController::carRigidbody);
    t.field("vehicle", &TruckBigContainerController::vehicle);
    t.operation("EmptyContainer", &TruckBigContainerController::EmptyContainer);
    t.operation("DeactiveGround", &TruckBigContainerController::DeactiveGround);
}

void TruckBigContainerController::onStart() {
    vehicle = object().getComponent<Construction::Vehicle>();
    // onFrame refreshes only X from the scene, so the Y and Z set here carry on into the rotations
    // it commands: Z is 180 for a TruckBig and 0 for a Belaz.
    if (vehicle && vehicle->carType == CarType::TruckBig)
        curRotation = {90.0f, 0.0f, 180.0f};
    else if (vehicle && vehicle->carType == CarType::Belaz)
        curRotation = {90.0f, 0.0f, 0.0f};
    if (Contains) {
        // The first active child stands for the load and supplies the dumping effect. With no
        // active child, the flag and the effect keep the values they had before.
        for (const gw::Node* child : Contains->node().children()) {
            if (child->object().activeInHierarchy()) {
                isConteinerFull = true;
                groundParticle = child->object().getComponentInChildren<gw::ParticleEffect>();
                break;
            }
        }
    }
    carRigidbody = object().getComponent<gw::Rigidbody>();
    // Taken now so the first frame's animations already move.
    if (Container_t)
        gw::ValueAnimator::of(*Container_t);
    if (Container_door_t)
        gw::ValueAnimator::of(*Container_door_t);
}

float TruckBigContainerController::leverDirection(bool tipsUpwards) const {
    const gw::Scrollbar* lever = ContainerControls.get();
    // A TruckBig tips by lowering its X angle, a Belaz by raising it.
    const float atOne = tipsUpwards ? 1.0f : -1.0f;
    // Each end of the lever is checked against the bound it moves towards, so a body resting on
    // one limit can still go back. A TruckBig at X = 90 with bounds 45 and 90 has room at one (90
    // > 45) but none at zero (90 < 90 fails).
    const bool roomAtOne = tipsUpwards ? curRotation.x < maxAngle : curRotation.x > minAngle;
    const bool roomAtZero = tipsUpwards ? curRotation.x > minAngle : curRotation.x < maxAngle;
    if (leverAtOne(lever) && roomAtOne)
        return atOne;
    if (leverAtZero(lever) && roomAtZero)
        return -atOne;
    return 0.0f;
}

void TruckBigContainerController::onFrame() {
    // A missing vehicle is treated as Track, which the next test turns away.
    const CarType kind = vehicle ? vehicle->carType : CarType::Track;
    if (kind != CarType::TruckBig && kind != CarType::Belaz)
        return;
    const float dt = world().time().deltaTime;
    gw::SceneObject* body = Container_t.get();
    gw::SceneObject* door = Container_door_t.get();
    // Starting from the node's present angle, not from the last commanded one, makes each step
    // follow what the body really shows while an animation is still easing.
    if (body)
        curRotation.x = body->node().localEulerAngles().x;
    if (door)
        curRotationDoor.x = door->node().localEulerAngles().x;

    const float direction = leverDirection(kind == CarType::Belaz);
    rotateModificator = direction;
    curRotation.x += direction * speedRotation * dt;
    if (body)
        gw::ValueAnimator::of(*body).rotateLocal(gw::eulerToQuat(curRotation), kEaseSeconds);
    // The tailgate keeps pace with the body.
    curRotationDoor.x += direction * speedRotation * dt;
    // The tailgate has no bounds of its own: direction becomes 0 once the body has no room, and
    // that stops both.
    if (door)
        gw::ValueAnimator::of(*door).rotateLocal(gw::eulerToQuat(curRotationDoor), kEaseSeconds);

    if (line && AnchorOnCar && AnchorOnContainer) {
        line->setPosition(0, AnchorOnCar->node().position());
        line->setPosition(1, AnchorOnContainer->node().position());
    }
    const float dumpAngle = kind == CarType::TruckBig ? kTruckBigDumpAngle : kBelazDumpAngle;
    // Tests the commanded angle, which the animation has yet to reach. A TruckBig at 70.1 that is
    // lowered at 10 degrees/s for 0.02 s is commanded to 69.9 and dumps in this frame.
    if (curRotation.x < dumpAngle)
        EmptyContainer();
    holdWhilePaused();
}

// Called on each frame that the body is past its dump angle, so the full flag must be cleared
// here. Otherwise the effect would restart and another hiding would be scheduled every frame.
void TruckBigContainerController::EmptyContainer() {
    if (!isConteinerFull)
        return;
    if (gw::ParticleEffect* dust = groundParticle.get()) {
        if (dust->isPlaying())
            dust->stop();
        dust->play();
    }
    // The string is the name under which describe registers the operation, so keep the two the
    // same. The flag below drops at once, while the load stays visible for another 1.2 s.
    invoke("DeactiveGround", kLoadVanishSeconds);
    isConteinerFull = false;
}

void TruckBigContainerController::DeactiveGround() {
    if (Contains)
        Contains->setActive(false);
}

// Ties the kinematic state to the time scale: exactly 0 freezes the truck, and a scale above 0
// releases it, even if something other than a pause had made it kinematic.
void TruckBigContainerController::holdWhilePaused() {
    gw::Rigidbody* truck = carRigidbody.get();
    if (!truck)
        return;
    const float timeScale = world().time().timeScale;
    if (timeScale == 0.0f)
        truck->setKinematic(true);
    else if (timeScale > 0.0f && truck->isKinematic())
        truck->setKinematic(false);
}
