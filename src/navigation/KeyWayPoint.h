// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "navigation/WayPoint.h"

// A node of the route graph, where paths meet.
class KeyWayPoint : public WayPoint {
public:
    using Base = WayPoint;
    static void describe(gw::TypeBuilder<KeyWayPoint>&) {}
};
