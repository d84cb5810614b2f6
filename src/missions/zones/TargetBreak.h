// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"

namespace Construction {

// What every destructible target shares: it stands kinematic, tagged "Brick", until something
// tagged `breakObjTag` hits it faster than `force`; then it falls under physics once.
struct TargetBreak {
    static constexpr const char* standingTag = "Brick";
    static constexpr const char* brokenTag = "destrbrick";
    static constexpr float questDelay = 0.5f;           // s of game time before it counts
    static constexpr float deformingSpeedScale = 5.0f;  // with impact deformation on it

    // The first-frame step: takes the body and tags the target standing.
    static void stand(gw::Component& target, gw::Ref<gw::Rigidbody>& rb);
    // The collision rule: breaks the target if this hit may.
    static void hit(gw::Component& target, gw::Rigidbody* rb, const std::string& breakObjTag,
                    float force, bool isQuestTarget, const gw::Collision& collision);
};

}  // namespace Construction
