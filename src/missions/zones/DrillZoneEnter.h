// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace Construction {

// A hole's drilling volume: the drill bit arriving while its drill task is current opens the
// hole. It stays on.
class DrillZoneEnter : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<DrillZoneEnter>& t) {
        t.field("tag", &DrillZoneEnter::tag);
    }

    std::string tag;  // the drill's collider

    void onTriggerEnter(gw::Collider& other) override;
};

}  // namespace Construction
