// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/zones/TargetBreak.h"

#include "platform/core/SceneObject.h"
#include "platform/impact/ImpactDeformation.h"
#include "platform/physics/Collision.h"

namespace Construction {

// Holds the state change that destructible targets share, with the target's tag as the state.
// stand() must run first, because hit() ignores a target that is not tagged standing.
void TargetBreak::stand(gw::Component& target, gw::Ref<gw::Rigidbody>& rb) {
    rb = target.object().getComponent<gw::Rigidbody>();
    target.object().setTag(standingTag);
}

void TargetBreak::hit(gw::Component& target, gw::Rigidbody* rb, const std::string& breakObjTag,
                      float force, bool isQuestTarget, const gw::Collision& collision) {
    gw::SceneObject& self = target.object();
    if (self.tag() != standingTag || collision.object().tag() != breakObjTag)
        return;
    // The speed must exceed `force`: with a force of 5, a hit at exactly 5 does nothing.
    if (!(glm::length(collision.relativeVelocity) > force) || !rb || !rb->isKinematic())
        return;
    if (isQuestTarget)
        target.invoke("SetMissionDone", questDelay);
    rb->setKinematic(false);
    gw::ImpactDeformation* deformation = self.getComponent<gw::ImpactDeformation>();
    // A relative speed of 4 sends the target off at 20 with impact deformation, at 4 without.
    rb->setVelocity(collision.relativeVelocity * (deformation ? deformingSpeedScale : 1.0f));
    // The new tag makes hit() return early on later collisions.
    self.setTag(brokenTag);
    self.setLayer(0);
    if (deformation)
        deformation->setEnabled(true);
}

}  // namespace Construction
