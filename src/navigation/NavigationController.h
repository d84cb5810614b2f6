// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "framework/registry/Controller.h"
#include "navigation/Path.h"
#include "navigation/PathsMap.h"
#include "navigation/WayPoint.h"

namespace Construction {

class RouteIndex;

// Finds routes over the level's graph: a greedy search over key points (the short path),
// expanded into every point the driver passes (the long path). Ties go to the earlier path of
// the paths map.
class NavigationController : public Controller {
public:
    using Base = Controller;
    static void describe(gw::TypeBuilder<NavigationController>& t);

    gw::Ref<PathsMap> paths;
    // Start and goal of the authoring operation FindPath.
    gw::Ref<WayPoint> a;
    gw::Ref<WayPoint> b;
    // Where FindPath leaves its results.
    WayPointList shortPath;
    WayPointList longPath;

    // The route from a to b as check points in driving order, each given its index as `id`;
    // empty (and logged) when there is none.
    WayPointList GetLongPathFromAToB(WayPoint* a, WayPoint* b);
    // Switches off every active way point's object, key points included.
    void TurnOffAllWaypoints();
    // The key points of a route from a to b, left in correctPathPoints and returned; both
    // working lists start empty. Empty (and logged) when there is none.
    WayPointList GetShortPathFormAToB(WayPoint* a, WayPoint* b, WayPointList& ignoredPoints,
                                      WayPointList& correctPathPoints);
    // The neighbours of a, in the order of the paths that join them.
    WayPointList FindAllPointsInPaths(const WayPoint* a,
                                      const std::vector<gw::Ref<Path>>& paths) const;
    // The points of allPoints, in order, that are in neither of the other lists.
    WayPointList FindAllAlowedPoints(const WayPointList& allPoints,
                                     const WayPointList& ignoredPoints,
                                     const WayPointList& correctPoints) const;
    // Measures the distance to b for each point whose weight is still 0.
    void FindWeight(const WayPointList& waypoints, const WayPoint* b) const;
    // The first point of least weight; nullptr for an empty list.
    WayPoint* FindPointWithLowerestWeight(const WayPointList& allWaypoints) const;
    // Forgets the measured weights of the way points whose objects are active.
    void ResetWeight();
    // The way points between two adjacent key points, turned to run from a to b; nullptr when
    // no path joins them.
    WayPointList* FindPathWithPoints(WayPoint* a, WayPoint* b);
    // Turns back the paths that route building left running from finish to start.
    void ResetCheckPointsArrays();

    // Authoring: builds the route from `a` to `b` into shortPath and longPath and shows only
    // its points.
    void FindPath();
    // Authoring: switches every path's points on, its finish key point off.
    void ActivateAll();
    // The paths, in map order, that start or finish at wp.
    std::vector<gw::Ref<Path>> FindPathsWithPoint(const WayPoint* wp) const;

private:
    WayPointList Search(const RouteIndex& index, WayPoint* a, WayPoint* b,
                        WayPointList& ignoredPoints, WayPointList& correctPathPoints);
    static WayPointList Neighbours(const RouteIndex& index, const WayPoint* point);
    // The first path joining the two points, turned to run from `from` to `to`.
    static Path* OrientPathFrom(const RouteIndex& index, const WayPoint* from, const WayPoint* to);
    // Logs why no route from a to b can be found; false only when no search can run at all.
    bool CanSearch(const WayPoint* a, const WayPoint* b) const;
    bool IsOnAnyPath(const WayPoint* point) const;
    void LogNoRoute(const std::string& reason) const;
};

}  // namespace Construction
