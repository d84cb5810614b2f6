// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "cameras/CameraButton.h"

#include "cameras/CameraOrbit.h"
#include "framework/registry/MainController.h"
#include "platform/camera/FollowCamera.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "vehicles/PlayerController.h"

namespace {

// Switches the main camera between following and orbiting through an operation registered by name.
// The enabled flags of the two camera components are the only record of the current mode, so each
// switch reads them and then flips both. This check comes first and blocks the switch; a missing
// registry, player or vehicle counts as not being in a boring machine.
bool inBoringMachine() {
    Construction::MainController* registry = Construction::MainController::instance();
    auto* player = registry ? registry->GetController<Construction::PlayerController>() : nullptr;
    Construction::Vehicle* car = player ? player->currentCar.get() : nullptr;
    return car && car->carType == CarType::BoringMachine;
}

}  // namespace

void CameraButton::describe(gw::TypeBuilder<CameraButton>& t) {
    t.operation("SwitchCameraMode", &CameraButton::SwitchCameraMode);
}

void CameraButton::SwitchCameraMode() {
    if (inBoringMachine())
        return;
    CameraOrbit* orbit = world().findFirst<CameraOrbit>();
    gw::FollowCamera* follow = world().findFirst<gw::FollowCamera>();
    // Toggling with one of the two missing would leave the camera with no behaviour at all.
    if (!orbit || !follow) {
        gw::logError("CameraButton on ", object().path(), ": the scene has no ",
                     orbit ? "FollowCamera" : "CameraOrbit", " to switch to");
        return;
    }
    if (follow->enabled()) {
        follow->setEnabled(false);
        orbit->setEnabled(true);
        // Init runs again on each switch because the yaw and pitch kept from the last orbit may no
        // longer suit the vehicle.
        orbit->Init();
    } else if (orbit->enabled()) {
        follow->setEnabled(true);
        orbit->setEnabled(false);
        follow->Init();
    }
}
