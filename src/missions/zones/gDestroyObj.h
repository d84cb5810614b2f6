// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"

// Destructible scenery: it breaks like a target but never counts for a task.
class gDestroyObj : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<gDestroyObj>& t);

    std::string breakObjTag;    // what can break it
    float force = 0.0f;         // m/s of relative speed a hit must exceed
    gw::Ref<gw::Rigidbody> rb;  // its own body, taken on the first frame
    bool isQuestTarget = false;
    std::string key;  // authored, not read

    // Scenery counts for nothing.
    void SetMissionDone() {}

    void onCollisionEnter(const gw::Collision& collision) override;

protected:
    void onStart() override;
};
