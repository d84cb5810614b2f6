// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "cameras/TaskLookAt.h"

#include "cameras/CameraOrbit.h"
#include "framework/registry/Registered.h"
#include "missions/MissionController.h"
#include "platform/core/Log.h"

namespace Construction {

namespace {

// A wait of 0 s would end within the frame that starts it; a shot's steps always take at least
// until the next frame.
gw::detail::WaitAwaiter waitGameSeconds(float seconds) {
    // Negative waits also take the next-frame branch.
    return seconds > 0.0f ? gw::waitSeconds(seconds) : gw::nextFrame();
}

}  // namespace

void TaskLookAt::CameraSetup::describe(gw::TypeBuilder<CameraSetup>& t) {
    t.field("target", &CameraSetup::target);
    t.field("explosions", &CameraSetup::explosions);
    t.field("timeBeforeExplosion", &CameraSetup::timeBeforeExplosion);
    t.field("timeAfterExplosion", &CameraSetup::timeAfterExplosion);
    t.field("hightOffset", &CameraSetup::hightOffset);
    t.field("height", &CameraSetup::height);
}

void TaskLookAt::describe(gw::TypeBuilder<TaskLookAt>& t) {
    t.field("pointsToLook", &TaskLookAt::pointsToLook);
    t.field("currentCamera", &TaskLookAt::currentCamera);
    t.field("MainCamera", &TaskLookAt::MainCamera);
    t.field("carCamera", &TaskLookAt::carCamera);
    t.operation("SetupCamera", &TaskLookAt::SetupCamera);
}

// Gets the main camera ready and starts the first shot. The orbit behaviour is optional, but
// without a follow camera no sequence starts and so Progress is not reached.
void TaskLookAt::Init() {
    repeatAmount = 1;
    MainCamera = gw::Camera::main(world());
    gw::SceneObject* camera = MainCamera ? &MainCamera->object() : nullptr;
    if (camera) {
        if (CameraOrbit* orbit = camera->getComponent<CameraOrbit>())
            orbit->setEnabled(false);
    }
    carCamera = camera ? camera->getComponent<gw::FollowCamera>() : nullptr;
    if (!carCamera) {
        gw::logError("CarCamera not set!!!");
        gw::logError(logName(), ": ",
                     camera ? "the main camera has no FollowCamera"
                            : "no main camera (an active Camera tagged \"MainCamera\")",
                     "; the task waits for good");
        return;
    }
    carCamera->setEnabled(true);
    SetupCamera();
}

// Starts the shot at currentCamera: called by Init for the first one and by cr_timeAfterExplosion
// for each later one. A failed check returns before startSequence, which ends the chain of shots
// there.
void TaskLookAt::SetupCamera() {
    gw::logInfo("Explosion ", currentCamera);
    if (pointsToLook.empty()) {
        stopOnBadData("the look-at task has no shots to show");
        return;
    }
    // With 3 shots, 0 to 2 pass. The index is a described field, so it can come in with a value
    // other than 0; it is checked before it is used on the vector.
    if (currentCamera < 0 || currentCamera >= static_cast<int>(pointsToLook.size())) {
        stopOnBadData(gw::concat("currentCamera ", currentCamera,
                                 " is not a shot of pointsToLook (", pointsToLook.size(),
                                 " shots)"));
        return;
    }
    const CameraSetup& shot = pointsToLook[static_cast<std::size_t>(currentCamera)];
    if (!shot.target) {
        gw::logError("Camera target not set!!!");
        gw::logError(logName(), ": shot ", currentCamera,
                     " of pointsToLook has no target; the task waits for good");
        return;
    }
    gw::FollowCamera* follow = carCamera.get();
    if (!follow) {
        gw::logError("CarCamera not set!!!");
        return;
    }
    // The follow camera is set before the wait begins, so the player is already looking at the
    // target when the explosions go off.
    follow->target = shot.target;
    follow->heightOffset = shot.hightOffset;
    follow->height = shot.height;
    startSequence(cr_timeBeforeExplosion(shot.timeBeforeExplosion, shot));
}

// First half of a shot. camSetup is taken by value because the sequence runs on after SetupCamera
// has returned; its own copy stays valid across the wait even if pointsToLook changes. With the
// default times the explosions come after 3 s and the next shot 8 s later, so a shot lasts about
// 11 s.
gw::Sequence TaskLookAt::cr_timeBeforeExplosion(float delay, CameraSetup camSetup) {
    co_await waitGameSeconds(delay);
    for (const gw::Ref<gw::SceneObject>& explosion : camSetup.explosions) {
        if (gw::SceneObject* o = explosion.get())
            o->setActive(true);
    }
    startSequence(cr_timeAfterExplosion(camSetup.timeAfterExplosion, camSetup));
}

// Second half of a shot: waits, then either starts the next shot, which leads back here, or ends
// the task.
gw::Sequence TaskLookAt::cr_timeAfterExplosion(float delay, CameraSetup) {
    co_await waitGameSeconds(delay);
    currentCamera += 1;
    // With 3 shots, index 1 becomes 2 and the last shot starts; index 2 becomes 3, which is past
    // the end, so the task is finished.
    if (currentCamera < static_cast<int>(pointsToLook.size())) {
        SetupCamera();
        co_return;
    }
    MissionController* missions = registered<MissionController>();
    MultiMission* mission = missions ? missions->currentMission.get() : nullptr;
    // The mission may have moved to another task during the waits; Progress is called only if this
    // one is still current.
    if (mission && mission->currentTask.get() == this)
        Progress();
}

}  // namespace Construction
