// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "cameras/TargetLook.h"

#include "platform/core/Log.h"

// Turns the object's node to face the target's node once a frame; a target missing at the start is
// logged, and without one the node is left alone.
void TargetLook::describe(gw::TypeBuilder<TargetLook>& t) {
    t.field("target", &TargetLook::target);
}

void TargetLook::onStart() {
    if (!target)
        gw::logError("TargetLook on ", object().path(), ": no target to look at; set its target");
}

void TargetLook::onFrame() {
    if (gw::SceneObject* looked = target.get())
        node().lookAt(looked->node());
}
