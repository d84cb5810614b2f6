// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/zones/gDestroyObj.h"

#include "missions/zones/TargetBreak.h"

// Lets scenery break by handing both its first-frame step and its collisions to TargetBreak, while
// the object keeps only the settings and the body reference.
void gDestroyObj::describe(gw::TypeBuilder<gDestroyObj>& t) {
    t.field("breakObjTag", &gDestroyObj::breakObjTag);
    t.field("force", &gDestroyObj::force);
    t.field("rb", &gDestroyObj::rb);
    t.field("isQuestTarget", &gDestroyObj::isQuestTarget);
    t.field("key", &gDestroyObj::key);
    // TargetBreak::hit calls this by name when isQuestTarget is set, so the string must match the
    // one used there.
    t.operation("SetMissionDone", &gDestroyObj::SetMissionDone);
}

void gDestroyObj::onStart() {
    Construction::TargetBreak::stand(*this, rb);
}

void gDestroyObj::onCollisionEnter(const gw::Collision& collision) {
    Construction::TargetBreak::hit(*this, rb.get(), breakObjTag, force, isQuestTarget, collision);
}
