// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "cameras/FollowTarget.h"

#include <glm/geometric.hpp>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace {

// Destroys the component's object once its distance to the target, measured every frame between
// the two nodes' positions, exceeds this limit. At exactly 30 m the object stays.
constexpr float maxDistance = 30.0f;  // m

}  // namespace

void FollowTarget::describe(gw::TypeBuilder<FollowTarget>& t) {
    t.field("target", &FollowTarget::target);
    t.operation("SetTarget", &FollowTarget::SetTarget);
}

void FollowTarget::onStart() {
    if (!target)
        gw::logError("FollowTarget on ", object().path(),
                     ": no target to stay near; set its target");
}

void FollowTarget::onFrame() {
    gw::SceneObject* followed = target.get();
    // With no target the object is kept; onStart has only logged that.
    if (followed && glm::distance(followed->node().position(), node().position()) > maxDistance)
        world().destroy(object());
}
