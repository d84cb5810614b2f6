// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/camera/CameraFacilities.h"

#include "platform/camera/CameraManager.h"
#include "platform/camera/CameraViewPoint.h"
#include "platform/camera/FollowCamera.h"
#include "platform/core/Reflection.h"

namespace gw {

// Puts the view point, follow camera and camera manager classes into the global component
// registry, each under a string equal to its class name.
void registerCameraFacilities() {
    auto& r = ComponentRegistry::global();
    r.add<CameraViewPoint>("CameraViewPoint");
    r.add<FollowCamera>("FollowCamera");
    r.add<CameraManager>("CameraManager");
}

}  // namespace gw
