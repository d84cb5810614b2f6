// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/MultiMission.h"

#include "framework/progress/DataController.h"
#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenLose.h"
#include "framework/screens/ScreenVictory.h"
#include "missions/IAddLighting.h"
#include "missions/IBuildingStages.h"
#include "missions/ILookAtTask.h"
#include "missions/IPartStartPos.h"
#include "missions/IReachTask.h"
#include "missions/ITargetArrow.h"
#include "missions/MissionController.h"
#include "platform/core/Log.h"
#include "services/IInterstitialAds.h"
#include "vehicles/PlayerController.h"

namespace Construction {

namespace {

// "Name (Class)", the way the log shows a component; empty for none.
std::string componentText(const gw::Component* component) {
    if (!component)
        return {};
    const gw::TypeInfo* type = component->typeInfo();
    return gw::concat(component->object().name(), " (", type ? type->name : "Component", ")");
}

// Requested at mission start and on victory, not on a loss. Without an ad service nothing happens
// and the mission carries on.
void requestInterstitial() {
    if (IInterstitialAds* ads = IInterstitialAds::Instance())
        ads->ShowInterstitial();
}

void offRegisteredArrow() {
    if (ITargetArrow* arrow = registered<ITargetArrow>())
        arrow->OffArrow();
}

void offArrowInstance() {
    if (ITargetArrow* arrow = ITargetArrow::Instance())
        arrow->OffArrow();
}

}  // namespace

void MultiMission::describe(gw::TypeBuilder<MultiMission>& t) {
    t.field("tasks", &MultiMission::tasks);
    t.field("missionName", &MultiMission::missionName);
    t.field("discription", &MultiMission::discription);
    t.field("startPosition", &MultiMission::startPosition);
    t.field("controller", &MultiMission::controller);
    t.field("StagesPoints", &MultiMission::StagesPoints);
    t.field("activateOnStart", &MultiMission::activateOnStart);
    t.field("deactivateOnStart", &MultiMission::deactivateOnStart);
    t.operation("Step", &MultiMission::Step);
    t.operation("Victory", &MultiMission::Victory);
    t.operation("Lose", &MultiMission::Lose);
}

void MultiMission::Step() {
    // A task that completes while it is being started (its start events make progress, say)
    // steps on once its start is over, never in the middle of it.
    if (stepping_) {
        stepAgain_ = true;
        return;
    }
    stepping_ = true;
    do {
        // Cleared before the step, not after it, so that a request made inside stepOnce survives
        // until the loop test. Several requests during one step merge into one.
        stepAgain_ = false;
        stepOnce();
    } while (stepAgain_);
    stepping_ = false;
}

void MultiMission::stepOnce() {
    // Also ends a repeat that was asked for before bad data stopped the mission.
    if (stopped_)
        return;
    // If the search finds no task either, isLast() is true at index 0 and the first step goes
    // straight to the victory.
    if (tasks.empty())
        gatherTasks();
    if (currentTaskId == 0)
        startMission();
    if (Task* finished = currentTask.get())
        finished->BaseFinish();

    if (isLast()) {
        if (dynamic_cast<IReachTask*>(currentTask.get()))
            offRegisteredArrow();
        Victory();
    } else {
        // Must come before BaseInit, where the next task may point the arrow at its own target,
        // the way TaskDrill does.
        if (currentTaskId > 0)
            offRegisteredArrow();
        Task* next = tasks[static_cast<std::size_t>(currentTaskId)].get();
        if (!next) {
            stopOnBadData(nullptr, gw::concat("task ", currentTaskId, " of the list is missing"));
            return;
        }
        currentTask = next;
        if (currentTaskId == 0 && !placeVehicle(*next))
            return;
        // If the task completes in here, Step only notes it: the index below still goes from, say,
        // 0 to 1, and the next pass finishes task 0 and starts task 1.
        next->BaseInit();
    }
    currentTaskId += 1;
}

// Means that no task is left to start, so it already holds while the last one runs: with 3 tasks,
// currentTaskId is 3 once task 2 has started.
bool MultiMission::isLast() const {
    return currentTaskId >= static_cast<int>(tasks.size());
}

void MultiMission::Victory() {
    offArrowInstance();
    if (GUIController* gui = registered<GUIController>())
        gui->showScreen<ScreenVictory>();
    requestInterstitial();
}

// Leaves stopped_ alone; only stopOnBadData sets it.
void MultiMission::Lose() {
    offArrowInstance();
    if (GUIController* gui = registered<GUIController>())
        gui->showScreen<ScreenLose>();
}

void MultiMission::stopOnBadData(const Task* task, std::string_view problem) {
    gw::logError(task ? task->logName() : logName(), ": ", problem,
                 "; the mission stops on the lose screen");
    // Nothing in this class resets it, so later steps return at the top of stepOnce.
    stopped_ = true;
    Lose();
}

std::string MultiMission::logName() const {
    return gw::concat("Mission \"", missionName, "\" (", object().path(), ")");
}

void MultiMission::gatherTasks() {
    const std::vector<Task*> found = object().getComponentsInChildren<Task>();
    tasks.assign(found.begin(), found.end());
}

void MultiMission::startMission() {
    // Found now, while the mission starts, so that the victory's frame need not search for it.
    ITargetArrow::Instance();
    IPartStartPos* partStart = object().getComponent<IPartStartPos>();
    // The interface is not itself a component, so the cast goes across to the component side of
    // the same object; a null pointer stays null and logs as empty text.
    gw::logInfo("Biba: ", componentText(dynamic_cast<gw::Component*>(partStart)));
    if (partStart)
        partStart->Init();

    if (missionName.empty()) {
        // The stored index counts from 0, so mission 0 is named "MISSION 1". The name is filled in
        // before the stages below, whose error lines print it.
        if (DataController* data = registered<DataController>())
            missionName = gw::concat("MISSION ", data->currentMission + 1);
    }

    for (const gw::Ref<gw::SceneObject>& o : activateOnStart) {
        if (o)
            o->setActive(true);
    }
    // Runs second, so an object in both lists ends up inactive.
    for (const gw::Ref<gw::SceneObject>& o : deactivateOnStart) {
        if (o)
            o->setActive(false);
    }

    for (const BuildingStage& stage : StagesPoints) {
        gw::SceneObject* holder = stage.buildingStages.get();
        IBuildingStages* building = holder ? holder->getComponent<IBuildingStages>() : nullptr;
        // A bad stage is logged and skipped; unlike bad data for the first task, it does not stop
        // the mission.
        if (!building) {
            gw::logError(logName(), ": a building stage names no staged construction; stage ",
                         stage.stageId, " is not set");
            continue;
        }
        building->SetStage(stage.stageId);
        gw::logInfo("Change stage");
    }

    if (IAddLighting* lighting = object().getComponent<IAddLighting>())
        lighting->AddLight();

    requestInterstitial();
}

// A look-at task needs no vehicle placed, so it gets true even with no player registered. For
// other tasks a missing player, car or start point stops the mission and returns false, which
// keeps BaseInit from running.
bool MultiMission::placeVehicle(Task& first) {
    const bool lookAt = dynamic_cast<ILookAtTask*>(&first) != nullptr;
    PlayerController* player = registered<PlayerController>();
    if (!player) {
        if (!lookAt)
            stopOnBadData(&first, "no PlayerController is registered to place the vehicle");
        return lookAt;
    }
    // Set for a look-at task too, where a null result is accepted.
    player->currentCar = player->FindCarByType(first.car);
    if (lookAt)
        return true;
    if (!player->currentCar) {
        stopOnBadData(&first, gw::concat("no vehicle of kind ", carTypeName(first.car),
                                         " is among the player's cars"));
        return false;
    }
    gw::Node* start = nullptr;
    // A reach task uses its own start point and does not fall back to startPosition, even when the
    // mission has one.
    if (auto* reach = dynamic_cast<IReachTask*>(&first)) {
        start = reach->startPoint();
        if (!start) {
            stopOnBadData(&first, "the reach task has no start point to place the vehicle at");
            return false;
        }
    } else if (gw::SceneObject* position = startPosition.get()) {
        start = &position->node();
    } else {
        stopOnBadData(&first, "the mission has no startPosition to place the vehicle at");
        return false;
    }
    player->SpawnCar(*start);
    return true;
}

}  // namespace Construction
