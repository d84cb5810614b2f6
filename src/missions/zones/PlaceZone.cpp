// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/zones/PlaceZone.h"

#include "missions/CurrentTask.h"
#include "missions/tasks/TaskPlace.h"
#include "platform/physics/Collider.h"

namespace Construction {

// Sets down the load of the current TaskPlace when a collider with the zone's tag enters. The load
// moved is the task's container, not the collider's object.
void PlaceZone::onTriggerEnter(gw::Collider& other) {
    if (!other.object().compareTag(tag))
        return;
    auto* task = currentTaskOfKind<TaskPlace>();
    if (!task)
        return;
    if (GrabContainer* load = task->container.get()) {
        gw::Node& loadNode = load->node();
        // Detached first, so the load stops following whatever carried it.
        loadNode.setParent(nullptr, true);
        loadNode.setPositionAndRotation(node().position(), node().rotation());
    }
    task->Progress();
    object().setActive(false);
}

}  // namespace Construction
