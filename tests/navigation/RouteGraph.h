// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "navigation/KeyWayPoint.h"
#include "navigation/NavigationController.h"
#include "navigation/Path.h"
#include "navigation/PathsMap.h"
#include "support/TestWorld.h"

namespace gw::test {

// A route graph built in code in a headless world: key points at given positions, paths whose
// way points are spaced evenly between their key points (children of the path's object, named
// "<start>-<finish>.<n>"), the paths map "Graph" and the controller that searches it.
class RouteGraph {
public:
    RouteGraph();

    TestWorld w;
    Construction::PathsMap& map;
    Construction::NavigationController& nav;

    KeyWayPoint& key(const std::string& name, const glm::vec3& position);
    // Appends a path to the map, named "<start>-<finish>" unless named otherwise.
    Construction::Path& path(KeyWayPoint& start, KeyWayPoint& finish, int wayPoints = 2,
                             std::string name = {});

    WayPointList longPath(KeyWayPoint& a, KeyWayPoint& b);
    WayPointList shortPath(KeyWayPoint& a, KeyWayPoint& b);

    static std::vector<std::string> names(const WayPointList& points);
    static std::vector<std::string> names(const std::vector<WayPoint*>& points);
    static std::vector<int> ids(const WayPointList& points);
};

}  // namespace gw::test
