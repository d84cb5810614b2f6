// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "navigation/PathsMap.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace Construction {

// Describes the list of paths and, at start, walks it entry by entry to log what is not set. The
// walk changes nothing: a null path or one without both key points stays in the list, and
// RouteIndex passes over it by the same two tests.
void PathsMap::describe(gw::TypeBuilder<PathsMap>& t) {
    t.field("paths", &PathsMap::paths);
}

void PathsMap::onStart() {
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const Path* path = paths[i].get();
        if (!path) {
            gw::logError("Paths map \"", object().path(), "\": paths[", i,
                         "] is not set; the route search leaves it out");
            continue;
        }
        const std::string where = path->object().path();
        if (!path->HasBothKeyPoints()) {
            // At least one end is absent here, so a set startKeyPoint means that the finish is the
            // one to name, and the other way round.
            const char* missing = path->startKeyPoint    ? "finishKeyPoint"
                                  : path->finishKeyPoint ? "startKeyPoint"
                                                         : "startKeyPoint and finishKeyPoint";
            gw::logError("Path \"", where, "\" has no ", missing,
                         "; the route search leaves it out");
            continue;
        }
        // No `continue` follows: a path without way points still joins its two key points, both
        // known to be set by now.
        if (path->waypoints.empty()) {
            gw::logError("Path \"", where, "\" has no way points: routes go straight from \"",
                         path->startKeyPoint->object().path(), "\" to \"",
                         path->finishKeyPoint->object().path(), "\"");
        }
        for (std::size_t w = 0; w < path->waypoints.size(); ++w) {
            if (!path->waypoints[w])
                gw::logError("Path \"", where, "\": waypoints[", w, "] is not set; routes skip it");
        }
    }
}

}  // namespace Construction
