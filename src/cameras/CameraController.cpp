// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "cameras/CameraController.h"

#include "platform/camera/CameraManager.h"
#include "platform/core/World.h"

// Passes the registered ChangeView operation on to the first camera manager in the world, and does
// nothing when there is none.
void CameraController::describe(gw::TypeBuilder<CameraController>& t) {
    t.operation("ChangeView", &CameraController::ChangeView);
}

void CameraController::ChangeView() {
    if (gw::CameraManager* manager = world().findFirst<gw::CameraManager>())
        manager->NextView();
}
