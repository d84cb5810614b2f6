// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "navigation/KeyWayPoint.h"
#include "navigation/WayPoint.h"
#include "platform/core/Component.h"

namespace Construction {

// One edge of the route graph: a chain of way points between two key points, drivable either
// way.
class Path : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<Path>& t);

    // The points between the two key points, authored from start to finish.
    WayPointList waypoints;
    gw::Ref<KeyWayPoint> startKeyPoint;
    gw::Ref<KeyWayPoint> finishKeyPoint;

    // A path without one of its ends joins nothing: the route search leaves it out.
    bool HasBothKeyPoints() const { return startKeyPoint && finishKeyPoint; }

    // Empties the path and destroys the way points on its own object and below it.
    void Clear();

    // True while `waypoints` runs from the finish to the start.
    bool IsReversed() const { return reversed_; }
    // Turns `waypoints` in place so that it runs from the finish to the start (true) or from
    // the start to the finish (false).
    void SetReversed(bool fromFinish);

private:
    // Route building's own record of the orientation: the way points' ids cannot tell, since
    // a path driven forwards after the route's first key point also starts with a non-zero id.
    bool reversed_ = false;
};

}  // namespace Construction
