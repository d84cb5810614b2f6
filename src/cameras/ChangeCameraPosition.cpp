// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "cameras/ChangeCameraPosition.h"

#include "cameras/CameraController.h"
#include "cameras/CameraOrbit.h"
#include "platform/camera/CameraManager.h"
#include "platform/camera/FollowCamera.h"
#include "platform/core/Log.h"
#include "platform/scene/Camera.h"

namespace {

// Hands the main camera's view over to the scene when the component is enabled: four camera
// behaviours are disabled on the camera's object, then the listed UI objects are hidden. Nothing
// here switches them back on. The helper passes over a behaviour the camera does not have, so a
// camera with just some of the four works too.
template <typename T>
void disableOn(const gw::SceneObject& camera) {
    if (T* behaviour = camera.getComponent<T>())
        behaviour->setEnabled(false);
}

}  // namespace

void ChangeCameraPosition::describe(gw::TypeBuilder<ChangeCameraPosition>& t) {
    t.field("OtherUI", &ChangeCameraPosition::OtherUI);
    t.operation("SetCameraPosition", &ChangeCameraPosition::SetCameraPosition);
}

void ChangeCameraPosition::onEnable() {
    if (gw::Camera* main = gw::Camera::main(world())) {
        const gw::SceneObject& camera = main->object();
        disableOn<gw::FollowCamera>(camera);
        disableOn<CameraOrbit>(camera);
        disableOn<gw::CameraManager>(camera);
        disableOn<CameraController>(camera);
    } else {
        gw::logError("ChangeCameraPosition on ", object().path(),
                     ": no main camera (an active Camera tagged \"MainCamera\") to take the "
                     "view from");
    }
    // Runs even when no main camera was found; empty entries are skipped.
    for (const gw::Ref<gw::SceneObject>& ui : OtherUI) {
        if (gw::SceneObject* o = ui.get())
            o->setActive(false);
    }
}
