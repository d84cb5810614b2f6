// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "navigation/Path.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace Construction {

void Path::describe(gw::TypeBuilder<Path>& t) {
    t.field("waypoints", &Path::waypoints);
    t.field("startKeyPoint", &Path::startKeyPoint);
    t.field("finishKeyPoint", &Path::finishKeyPoint);
    t.operation("Clear", &Path::Clear);
}

void Path::Clear() {
    waypoints = {};
    reversed_ = false;
    startKeyPoint.reset();
    finishKeyPoint.reset();
    std::vector<gw::Ref<gw::SceneObject>> doomed;
    for (WayPoint* point : object().getComponentsInChildren<WayPoint>())
        doomed.emplace_back(&point->object());
    // A way point on this path's own object takes the path with it: touch no member from here.
    gw::World& world = this->world();
    for (const gw::Ref<gw::SceneObject>& target : doomed) {
        if (target)
            world.destroyNow(*target);
    }
}

void Path::SetReversed(bool fromFinish) {
    if (fromFinish == reversed_)
        return;
    std::reverse(waypoints.begin(), waypoints.end());
    reversed_ = fromFinish;
}

}  // namespace Construction
