// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// A point of the route graph that the driver passes: a check point of a route.
class WayPoint : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<WayPoint>& t);

    // Index of this point in the most recently built route, 0 for its first point; before the
    // first route of a level it holds the authored value.
    std::int32_t id = 0;
    // Cached straight-line distance (m) to the goal of a search; 0 until measured.
    float weight = 0.0f;
};

using WayPointList = std::vector<gw::Ref<WayPoint>>;
