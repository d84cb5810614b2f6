// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "cameras/CameraSetup.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Camera.h"

namespace Construction {

namespace {

// Switches the main camera between a solid background and the sky box around a task. Init and
// Finish both go through this helper, which looks the camera up anew on each call and logs an
// error when there is none.
void setClearFlags(const gw::Component& hook, gw::Camera::ClearFlags flags) {
    if (gw::Camera* camera = gw::Camera::main(hook.world())) {
        camera->clearFlags = flags;
    } else {
        gw::logError("CameraSetup on ", hook.object().path(),
                     ": no main camera (an active Camera tagged \"MainCamera\") to set the sky of");
    }
}

}  // namespace

void CameraSetup::describe(gw::TypeBuilder<CameraSetup>& t) {
    t.field("disableSkyBox", &CameraSetup::disableSkyBox);
    t.field("restoreSkyBox", &CameraSetup::restoreSkyBox);
}

void CameraSetup::Init() {
    if (disableSkyBox)
        setClearFlags(*this, gw::Camera::ClearFlags::SolidColor);
}

void CameraSetup::Finish() {
    // restoreSkyBox alone does nothing. The mode written is Skybox itself, not a value remembered
    // from before Init.
    if (disableSkyBox && restoreSkyBox)
        setClearFlags(*this, gw::Camera::ClearFlags::Skybox);
}

}  // namespace Construction
