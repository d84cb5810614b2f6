// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"

namespace Construction {

// A target that stands until a hard enough hit knocks it down; a quest target then counts for
// the destroy task that lists it, half a second later.
class Destroyble : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<Destroyble>& t);

    std::string breakObjTag = "Player";  // what can break it
    float force = 0.1f;                  // m/s of relative speed a hit must exceed
    gw::Ref<gw::Rigidbody> rb;           // its own body, taken on the first frame
    bool isQuestTarget = false;          // counts for a destroy task

    // Counts this target on the destroy task that runs now and lists it; nothing otherwise.
    void SetMissionDone();

    void onCollisionEnter(const gw::Collision& collision) override;

protected:
    void onStart() override;
};

}  // namespace Construction
