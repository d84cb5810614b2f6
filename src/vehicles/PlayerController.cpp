// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/PlayerController.h"

#include "framework/registry/MainController.h"
#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"

namespace Construction {

// Switches the player's current vehicle between its drive modes and brings the control screen in
// line. The switch and the screen query work on currentCar and have no effect or no answer when it
// is empty; the lookup by kind goes through cars instead.
void PlayerController::describe(gw::TypeBuilder<PlayerController>& t) {
    t.field("cars", &PlayerController::cars);
    t.field("currentCar", &PlayerController::currentCar);
    t.operation("SwitchCarWorkingMode", &PlayerController::SwitchCarWorkingMode);
}

// Empty references are skipped, and null means no listed car has the kind.
Vehicle* PlayerController::FindCarByType(CarType carType) const {
    for (const gw::Ref<Vehicle>& car : cars) {
        if (car && car->carType == carType)
            return car.get();
    }
    return nullptr;
}

void PlayerController::SwitchCarWorkingMode() {
    Vehicle* car = currentCar.get();
    if (!car)
        return;
    // The swap comes first because showScreen is given the mode it produces.
    car->SwapDriveMode();
    if (GUIController* gui = registered<GUIController>()) {
        gui->showScreen(car->carType, car->currentDriveMode);
    }
}

std::optional<ICurrentCar::CarScreen> PlayerController::currentCarScreen() const {
    const Vehicle* car = currentCar.get();
    if (!car)
        return std::nullopt;
    return CarScreen{car->carType, car->currentDriveMode};
}

}  // namespace Construction
