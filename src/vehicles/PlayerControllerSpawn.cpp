// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/registry/MainController.h"
#include "framework/screens/GUIController.h"
#include "platform/core/Log.h"
#include "vehicles/PlayerController.h"

namespace Construction {

// Makes currentCar the one vehicle switched on and places it at `position`. The placed
// vehicle's own components then get "OnSpawnCar" with the object the cameras should follow:
// the follow camera takes that target there, and tracked machines switch on their track drive.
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
    car->object().sendMessage("OnSpawnCar", gw::Ref<gw::SceneObject>(followed));

    MainController* registry = MainController::instance();
    if (GUIController* gui = registry ? registry->GetController<GUIController>() : nullptr)
        gui->showScreen(car->carType, car->currentDriveMode);
}

}  // namespace Construction
