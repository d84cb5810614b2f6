// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "ground/EmptyContainer.h"
#include "missions/Task.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "vehicles/Vehicle.h"
#include "vehicles/parts/VehicleController.h"

namespace Construction {

// A tip: while the lorry stands inside in work mode with its body tipped, every second of game
// time counts down; at 0 the zone reports to its unloading task and switches itself off.
class UnloadingZone : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<UnloadingZone>& t);

    float timeLeft = 0.0f;                              // s of tipping still needed
    std::vector<gw::Ref<gw::SceneObject>> objectsToOn;  // shown when done
    std::string TrackTag;                               // tag of the lorry's collider
    gw::Ref<EmptyContainer> container;                  // the bed whose pieces go
    bool isInside = false;
    bool cr_is_ready = true;  // no timed step is running
    gw::Ref<Task> currentTask;
    gw::Ref<Vehicle> currentCar;
    gw::Ref<VehicleController> carController;

    void Init();
    void onTriggerEnter(gw::Collider& other) override;
    void onTriggerExit(gw::Collider& other) override;

protected:
    void onFrame() override;

private:
    bool readyToTip() const;
    gw::Sequence TimedStep();
};

}  // namespace Construction
