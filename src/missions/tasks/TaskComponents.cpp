// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/tasks/TaskComponents.h"

#include "missions/tasks/TaskBoring.h"
#include "missions/tasks/TaskDestroy.h"
#include "missions/tasks/TaskDrill.h"
#include "missions/tasks/TaskFill.h"
#include "missions/tasks/TaskFillConcrete.h"
#include "missions/tasks/TaskFillContent.h"
#include "missions/tasks/TaskFillHole.h"
#include "missions/tasks/TaskMoveInside.h"
#include "missions/tasks/TaskOnWrap.h"
#include "missions/tasks/TaskPlace.h"
#include "missions/tasks/TaskSmooth.h"
#include "missions/tasks/TaskUnloading.h"
#include "missions/tasks/TaskWelding.h"
#include "platform/core/Reflection.h"

// Makes the concrete task kinds known to the component registry, each under a string equal to its
// class name. The header requires registerMissionComponents() to have run first. A new task kind
// needs its header included above and its own line here.
void registerTaskComponents() {
    using namespace Construction;
    // Bound by reference, so that the kinds are added to the global registry itself.
    auto& r = gw::ComponentRegistry::global();
    r.add<TaskFill>("TaskFill");
    r.add<TaskFillConcrete>("TaskFillConcrete");
    r.add<TaskFillContent>("TaskFillContent");
    r.add<TaskMoveInside>("TaskMoveInside");
    r.add<TaskOnWrap>("TaskOnWrap");
    r.add<TaskPlace>("TaskPlace");
    r.add<TaskSmooth>("TaskSmooth");
    r.add<TaskUnloading>("TaskUnloading");
    r.add<TaskFillHole>("TaskFillHole");
    r.add<TaskWelding>("TaskWelding");
    r.add<TaskDrill>("TaskDrill");
    r.add<TaskBoring>("TaskBoring");
    r.add<TaskDestroy>("TaskDestroy");
}
