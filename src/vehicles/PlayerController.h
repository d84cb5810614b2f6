// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "framework/registry/Controller.h"
#include "framework/screens/CarType.h"
#include "framework/screens/ICurrentCar.h"
#include "vehicles/Vehicle.h"

namespace Construction {

// Knows every vehicle of the level and the one the player operates.
class PlayerController : public Controller, public ICurrentCar {
public:
    using Base = Controller;
    static void describe(gw::TypeBuilder<PlayerController>& t);

    std::vector<gw::Ref<Vehicle>> cars;  // authored order decides ties of kind
    gw::Ref<Vehicle> currentCar;

    Vehicle* FindCarByType(CarType carType) const;
    void SpawnCar(gw::Node& position);
    void SwitchCarWorkingMode();

    std::optional<CarScreen> currentCarScreen() const override;
};

}  // namespace Construction
