// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <unordered_map>
#include <vector>

#include "navigation/Path.h"
#include "navigation/WayPoint.h"

namespace Construction {

// The paths of a graph listed by key point, so that each step of a search looks at the current
// point's own paths instead of walking the whole map. Built afresh for every route request, so
// it never outlives a change to the graph.
class RouteIndex {
public:
    // One path leaving a key point.
    struct Link {
        WayPoint* neighbour;
        Path* path;
        bool fromStart;  // the key point is the path's start
    };

    explicit RouteIndex(const std::vector<gw::Ref<Path>>& paths);

    // The paths of `point` in map order; a path joining the point to itself appears once.
    const std::vector<Link>& links(const WayPoint* point) const;

private:
    std::unordered_map<const WayPoint*, std::vector<Link>> links_;
};

}  // namespace Construction
