// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/zones/AttachZone.h"

#include "missions/CurrentTask.h"
#include "missions/tasks/TaskPlace.h"
#include "platform/physics/Collider.h"

namespace Construction {

// The hook entering the current place task's attach zone swaps that zone for the place zone and
// hangs the load on the hook.
void AttachZone::onTriggerEnter(gw::Collider& other) {
    if (!other.object().compareTag(HookTag))
        return;
    auto* task = currentTaskOfKind<TaskPlace>();
    if (!task || !task->container || task->container->attach.get() != this)
        return;
    // Switched off so that the hook, still close by, does not take the same load again.
    object().setActive(false);
    if (PlaceZone* place = task->zone.get())
        place->object().setActive(true);
    task->SetHookAsParent(other.node());
}

}  // namespace Construction
