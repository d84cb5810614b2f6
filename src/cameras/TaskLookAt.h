// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "missions/ILookAtTask.h"
#include "missions/Task.h"
#include "platform/camera/FollowCamera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Sequence.h"
#include "platform/scene/Camera.h"

namespace Construction {

// A scripted scene: the follow camera shows one shot after another, each shot's explosions go
// off after a wait, and after the last shot the task completes. The player does nothing.
class TaskLookAt : public Task, public ILookAtTask {
public:
    using Base = Task;
    static void describe(gw::TypeBuilder<TaskLookAt>& t);

    // One shot.
    struct CameraSetup {
        gw::Ref<gw::SceneObject> target;  // what the follow camera follows during the shot
        std::vector<gw::Ref<gw::SceneObject>> explosions;  // switched on after the first wait
        float timeBeforeExplosion = 3.0f;                  // s of game time from the shot's start
        float timeAfterExplosion = 8.0f;  // s of game time from the explosions to the next shot
        float hightOffset = 2.0f;         // m, the follow camera's height offset
        float height = 40.0f;             // m, the follow camera's height

        static void describe(gw::TypeBuilder<CameraSetup>& t);
    };

    std::vector<CameraSetup> pointsToLook;  // in showing order
    int currentCamera = 0;                  // the shot shown; Init does not reset it
    gw::Ref<gw::Camera> MainCamera;         // recorded by Init
    gw::Ref<gw::FollowCamera> carCamera;    // the follow camera on the main camera

    void Init() override;
    void SetupCamera();
    gw::Sequence cr_timeBeforeExplosion(float delay, CameraSetup camSetup);
    gw::Sequence cr_timeAfterExplosion(float delay, CameraSetup camSetup);
};

}  // namespace Construction
