// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/zones/FillZoneTrigger.h"

#include "framework/registry/Registered.h"
#include "ground/ScoopController.h"
#include "missions/tasks/TaskFill.h"
#include "platform/physics/Collider.h"

namespace Construction {

// Both controllers are looked up once, on creation. Enter and exit share setOverTruck, which
// follows the mission to the bed being filled and the player to the machine being driven, then
// sets the flag on that machine's bucket controller.
void FillZoneTrigger::onCreate() {
    missionController = registered<MissionController>();
    playerController = registered<PlayerController>();
}

void FillZoneTrigger::onTriggerEnter(gw::Collider& other) {
    setOverTruck(other, true);
}

void FillZoneTrigger::onTriggerExit(gw::Collider& other) {
    setOverTruck(other, false);
}

void FillZoneTrigger::setOverTruck(const gw::Collider& other, bool over) {
    MultiMission* mission = missionController ? missionController->currentMission.get() : nullptr;
    // The cast of a null or different task gives null, so having no mission, no task or another
    // kind of task all end at the same check below.
    auto* fill = dynamic_cast<TaskFill*>(mission ? mission->currentTask.get() : nullptr);
    FillContainer* bed = fill ? fill->container.get() : nullptr;
    // The bed must name the zone on this object, so that other trucks' zones stay silent.
    if (!bed || !bed->zone || &bed->zone->object() != &object())
        return;
    // Only the bucket the bed names counts; other colliders passing through leave the flag alone.
    if (!bed->scoop || &bed->scoop->object() != &other.object())
        return;
    Vehicle* car = playerController ? playerController->currentCar.get() : nullptr;
    if (!car || !ScoopController::isExcavator(car->carType))
        return;
    // The flag belongs to the current car's bucket controller, searched for on the car and below
    // it.
    if (auto* bucket = car->object().getComponentInChildren<ScoopController>())
        bucket->scoopOverTruck = over;
}

}  // namespace Construction
