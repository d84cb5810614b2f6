// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace Construction {

// Where a place task's load is set down: the load arriving snaps into the zone's pose.
class PlaceZone : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<PlaceZone>& t) { t.field("tag", &PlaceZone::tag); }

    std::string tag;  // tag of the load's collider

    void onTriggerEnter(gw::Collider& other) override;
};

}  // namespace Construction
