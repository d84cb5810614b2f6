// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/tasks/TaskComponents.h"

#include "missions/tasks/TaskFill.h"
#include "missions/tasks/TaskFillContent.h"
#include "missions/tasks/TaskMoveInside.h"
#include "missions/tasks/TaskSmooth.h"
#include "missions/tasks/TaskUnloading.h"
#include "platform/core/Reflection.h"

void registerTaskComponents() {
    using namespace Construction;
    auto& r = gw::ComponentRegistry::global();
    r.add<TaskFill>("TaskFill");
    r.add<TaskFillContent>("TaskFillContent");
    r.add<TaskMoveInside>("TaskMoveInside");
    r.add<TaskSmooth>("TaskSmooth");
    r.add<TaskUnloading>("TaskUnloading");
}
