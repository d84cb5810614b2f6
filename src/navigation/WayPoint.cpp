// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "navigation/WayPoint.h"

void WayPoint::describe(gw::TypeBuilder<WayPoint>& t) {
    t.field("id", &WayPoint::id);
    t.field("weight", &WayPoint::weight);
}
