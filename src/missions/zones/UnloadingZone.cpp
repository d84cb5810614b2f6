// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/zones/UnloadingZone.h"

#include "missions/CurrentTask.h"
#include "missions/tasks/TaskUnloading.h"
#include "platform/physics/Collider.h"
#include "vehicles/PlayerController.h"

namespace Construction {

namespace {

// Counts down the tipping time in one-second steps and then completes the unloading. Init caches
// the task, car and controller, the triggers keep isInside, and onFrame starts a TimedStep
// whenever readyToTip agrees. Conditions are tested only before a step, so one already begun
// counts in full.
constexpr float kStepSeconds = 1.0f;

}  // namespace

void UnloadingZone::describe(gw::TypeBuilder<UnloadingZone>& t) {
    t.field("timeLeft", &UnloadingZone::timeLeft);
    t.field("objectsToOn", &UnloadingZone::objectsToOn);
    t.field("TrackTag", &UnloadingZone::TrackTag);
    t.field("container", &UnloadingZone::container);
    t.operation("Init", &UnloadingZone::Init);
}

// The zone works from these cached references, so it has to run again when the current task or car
// changes. Before the first run, readyToTip stays false for want of a task.
void UnloadingZone::Init() {
    currentTask = Construction::currentTask();
    PlayerController* players = registered<PlayerController>();
    currentCar = players ? players->currentCar.get() : nullptr;
    carController = currentCar ? currentCar->object().getComponent<VehicleController>() : nullptr;
}

void UnloadingZone::onTriggerEnter(gw::Collider& other) {
    if (other.object().compareTag(TrackTag))
        isInside = true;
}

void UnloadingZone::onTriggerExit(gw::Collider& other) {
    if (other.object().compareTag(TrackTag))
        isInside = false;
}

bool UnloadingZone::readyToTip() const {
    if (!cr_is_ready || !isInside)
        return false;
    const auto* task = dynamic_cast<const TaskUnloading*>(currentTask.get());
    if (!task || !task->lists(*this))
        return false;
    const Vehicle* car = currentCar.get();
    if (!car || car->carType != CarType::Track ||
        car->currentDriveMode != Vehicle::DrivingMode::WORKMODE || !carController)
        return false;
    // The count needs a "Track" entry that is false; a missing entry holds it back. find() is used
    // so that looking adds no entry.
    const auto& states = VehicleController::movingPartStates;
    const auto body = states.find("Track");
    return body != states.end() && !body->second;
}

void UnloadingZone::onFrame() {
    if (readyToTip())
        startSequence(TimedStep());
}

gw::Sequence UnloadingZone::TimedStep() {
    cr_is_ready = false;
    co_await gw::waitSeconds(kStepSeconds);
    timeLeft -= 1.0f;
    // Cleared before the early return, so that onFrame can start the next step.
    cr_is_ready = true;
    // A timeLeft of 3 ends after three steps; one of 0 still takes one step, ending at -1.
    if (timeLeft > 0.0f)
        co_return;
    Task* task = currentTask.get();
    if (task)
        task->Progress();
    for (const gw::Ref<gw::SceneObject>& shown : objectsToOn) {
        if (shown)
            shown->setActive(true);
    }
    // The cast gives null for no task or another kind, and the rest of the clean-up still runs.
    if (auto* unloading = dynamic_cast<TaskUnloading*>(currentTask.get()))
        unloading->remove(*this);
    if (EmptyContainer* bed = container.get())
        bed->Empty();
    object().setActive(false);
}

}  // namespace Construction
