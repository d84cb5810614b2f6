// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "cameras/CameraComponents.h"

#include "cameras/CameraButton.h"
#include "cameras/CameraController.h"
#include "cameras/CameraOrbit.h"
#include "cameras/CameraSetup.h"
#include "cameras/ChangeCameraPosition.h"
#include "cameras/CockpitCamera.h"
#include "cameras/FollowTarget.h"
#include "cameras/TargetLook.h"
#include "cameras/TaskLookAt.h"
#include "cameras/WheelCamera.h"
#include "cameras/WorkView.h"
#include "platform/core/Reflection.h"

// Enters the camera component classes in the global registry, pairing each C++ type with the text
// name it is registered under.
void registerCameraComponents() {
    auto& r = gw::ComponentRegistry::global();
    r.add<CameraOrbit>("CameraOrbit");
    r.add<CameraButton>("CameraButton");
    r.add<CameraController>("CameraController");
    r.add<ChangeCameraPosition>("ChangeCameraPosition");
    r.add<CockpitCamera>("CockpitCamera");
    r.add<WheelCamera>("WheelCamera");
    r.add<WorkView>("WorkView");
    r.add<TargetLook>("TargetLook");
    r.add<FollowTarget>("FollowTarget");
    // The registered names of these two leave out the Construction namespace, so the text differs
    // from the qualified C++ name.
    r.add<Construction::CameraSetup>("CameraSetup");
    r.add<Construction::TaskLookAt>("TaskLookAt");
}
