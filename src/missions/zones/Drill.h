// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"

namespace Construction {

// Marks the boring machine's cutter for the tunnel parts. A straight tunnel section entering its
// trigger is one step of the current task, whatever its kind.
class Drill : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<Drill>&) {}

    void onTriggerEnter(gw::Collider& other) override;
};

}  // namespace Construction
