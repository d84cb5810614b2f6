// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/MissionComponents.h"

#include "missions/ActivateEarth.h"
#include "missions/BuildingScript.h"
#include "missions/ITaskPreparing.h"
#include "missions/MissionController.h"
#include "missions/MultiMission.h"
#include "missions/SelectObjectsFromStage.h"
#include "missions/SetPartStartPos.h"
#include "missions/Task.h"
#include "missions/TaskContentActivator.h"
#include "missions/TaskEvents.h"
#include "platform/core/Reflection.h"

// Enters ten component classes in the global registry, each under a string equal to its class name
// without the namespace. The classes come both from the Construction namespace and from the global
// one, which the using directive lets the calls name alike.
void registerMissionComponents() {
    using namespace Construction;
    auto& r = gw::ComponentRegistry::global();
    r.add<MissionController>("MissionController");
    r.add<MultiMission>("MultiMission");
    r.add<Task>("Task");
    // ITaskPreparing has pure virtual methods, so this entry can stand only for a base type.
    r.add<ITaskPreparing>("ITaskPreparing");
    r.add<TaskEvents>("TaskEvents");
    r.add<TaskContentActivator>("TaskContentActivator");
    r.add<BuildingScript>("BuildingScript");
    r.add<SetPartStartPos>("SetPartStartPos");
    r.add<SelectObjectsFromStage>("SelectObjectsFromStage");
    r.add<ActivateEarth>("ActivateEarth");
}
