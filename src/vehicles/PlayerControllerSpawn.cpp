// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/registry/MainController.h"
#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "platform/camera/CameraManager.h"
#include "platform/camera/FollowCamera.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/Camera.h"
#include "platform/vehicle/VehiclePhysics.h"
#include "vehicles/IVehicleCamera.h"
#include "vehicles/PlayerController.h"

namespace Construction {

namespace {
bool drivesOnTracks(CarType type) {
    return type == CarType::Excavator || type == CarType::PileDriver ||
           type == CarType::ExcavatorQuarry;
}

// The follow camera, the orbit camera and the view switcher on the main camera follow `target`.
void aimCameras(gw::World& world, gw::SceneObject& car, gw::SceneObject& target) {
    gw::Camera* camera = gw::Camera::main(world);
    if (!camera) {
        gw::logWarning("No main camera to follow ", car.path());
        return;
    }
    gw::SceneObject& rig = camera->object();
    if (auto* follow = rig.getComponent<gw::FollowCamera>()) {
        follow->target = &target;
        follow->Init();
    }
    if (auto* orbit = rig.getComponent<IVehicleCamera>())
        orbit->followVehicle(target);
    if (auto* views = rig.getComponent<gw::CameraManager>())
        views->vehicle = &car;
}
}  // namespace

// Makes currentCar the one vehicle switched on, places it at `position` and points the cameras
// and the control screen at it.
void PlayerController::SpawnCar(gw::Node& position) {
    Vehicle* car = currentCar.get();
    if (!car) {
        gw::logError(object().path(), ": no current car to place at ", position.object().path());
        return;
    }
    for (const gw::Ref<Vehicle>& other : cars) {
        if (other)
            other->object().setActive(false);
    }
    car->object().setActive(true);

    gw::Node& root = car->node();
    root.setPositionAndRotation(position.position(), position.rotation());
    gw::logInfo("Car angles: ", root.localEulerAngles());
    gw::logInfo("Position angles: ", position.localEulerAngles());
    gw::logInfo("Car position: ", root.position());
    gw::logInfo("Point pos: ", position.position());

    gw::SceneObject* followed = car->cameraTarget ? car->cameraTarget.get() : &car->object();
    aimCameras(world(), car->object(), *followed);

    if (GUIController* gui = registered<GUIController>())
        gui->showScreen(car->carType, car->currentDriveMode);

    // The track drive is switched on here and never off.
    if (drivesOnTracks(car->carType)) {
        if (auto* physics = car->object().getComponent<gw::VehiclePhysics>())
            physics->setExcavator(true);
    }
}

}  // namespace Construction
