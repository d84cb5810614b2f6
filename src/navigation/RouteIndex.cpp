// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "navigation/RouteIndex.h"

namespace Construction {

// Turns the flat list of paths into a table by key point, entering a path under both of its ends
// so that a search can find it from either side.
RouteIndex::RouteIndex(const std::vector<gw::Ref<Path>>& paths) {
    for (const gw::Ref<Path>& ref : paths) {
        Path* path = ref.get();
        if (!path || !path->HasBothKeyPoints())
            continue;
        KeyWayPoint* start = path->startKeyPoint.get();
        KeyWayPoint* finish = path->finishKeyPoint.get();
        links_[start].push_back({finish, path, true});
        if (finish != start)
            links_[finish].push_back({start, path, false});
    }
}

// A point without usable paths gets one shared empty list, so the returned reference stays valid
// and the lookup adds no entry.
const std::vector<RouteIndex::Link>& RouteIndex::links(const WayPoint* point) const {
    static const std::vector<Link> none;
    auto it = links_.find(point);
    return it == links_.end() ? none : it->second;
}

}  // namespace Construction
