// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/zones/Destroyble.h"

#include "missions/CurrentTask.h"
#include "missions/tasks/TaskDestroy.h"
#include "missions/zones/TargetBreak.h"

namespace Construction {

// TargetBreak does the standing and the breaking, working on this target's own fields.
// SetMissionDone is the way back to the mission, and is also published as an operation.
void Destroyble::describe(gw::TypeBuilder<Destroyble>& t) {
    t.field("breakObjTag", &Destroyble::breakObjTag);
    t.field("force", &Destroyble::force);
    t.field("rb", &Destroyble::rb);
    t.field("isQuestTarget", &Destroyble::isQuestTarget);
    t.operation("SetMissionDone", &Destroyble::SetMissionDone);
}

void Destroyble::onStart() {
    TargetBreak::stand(*this, rb);
}

void Destroyble::onCollisionEnter(const gw::Collision& collision) {
    TargetBreak::hit(*this, rb.get(), breakObjTag, force, isQuestTarget, collision);
}

void Destroyble::SetMissionDone() {
    // Progress depends on RemoveTarget succeeding, so a target that the current task does not list
    // adds no step.
    if (TaskDestroy* task = currentTaskOfKind<TaskDestroy>(); task && task->RemoveTarget(*this))
        task->Progress();
}

}  // namespace Construction
