// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "navigation/NavigationController.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "navigation/RouteIndex.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace Construction {

namespace {

// Finds routes over a graph whose nodes are key points and whose links are paths. Search walks
// from key point to key point, preferring the one nearest the goal in a straight line and backing
// out of dead ends. GetLongPathFromAToB then fills in the waypoints between the key points, and
// FindPath shows the result in the world. The searches share state outside their arguments: each
// waypoint's weight and each path's reversed setting.
bool contains(const WayPointList& list, const WayPoint* point) {
    return std::any_of(list.begin(), list.end(),
                       [point](const gw::Ref<WayPoint>& p) { return p.get() == point; });
}

std::string quoted(const gw::Component& c) {
    return "\"" + c.object().path() + "\"";
}

}  // namespace

void NavigationController::describe(gw::TypeBuilder<NavigationController>& t) {
    t.field("paths", &NavigationController::paths);
    t.field("a", &NavigationController::a);
    t.field("b", &NavigationController::b);
    t.field("shortPath", &NavigationController::shortPath);
    t.field("longPath", &NavigationController::longPath);
    t.operation("TurnOffAllWaypoints", &NavigationController::TurnOffAllWaypoints);
    t.operation("ResetWeight", &NavigationController::ResetWeight);
    t.operation("ResetCheckPointsArrays", &NavigationController::ResetCheckPointsArrays);
    t.operation("FindPath", &NavigationController::FindPath);
    t.operation("ActivateAll", &NavigationController::ActivateAll);
}

// Returns key points and the waypoints between them in travel order, or an empty list when there
// is no route.
WayPointList NavigationController::GetLongPathFromAToB(WayPoint* a, WayPoint* b) {
    // Paths turned round by an earlier route go back first, even if this request is then refused.
    ResetCheckPointsArrays();
    WayPointList route;
    if (!CanSearch(a, b))
        return route;
    const RouteIndex index(paths->paths);
    WayPointList ignoredPoints;
    WayPointList correctPathPoints;
    const WayPointList keys = Search(index, a, b, ignoredPoints, correctPathPoints);
    // A found route holds at least its start and goal; a failed search gives an empty list.
    if (keys.size() < 2)
        return route;
    // Each leg adds its first key point and the waypoints after it, so the last key point is added
    // after the loop.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        route.push_back(keys[i]);
        if (const Path* path = OrientPathFrom(index, keys[i].get(), keys[i + 1].get())) {
            for (const gw::Ref<WayPoint>& point : path->waypoints) {
                if (point)
                    route.push_back(point);
            }
        }
    }
    route.push_back(keys.back());
    // Ids follow the position in the route: keys A, D, B with two waypoints on the first leg and
    // one on the second get ids 0 to 5.
    for (std::size_t i = 0; i < route.size(); ++i)
        route[i]->id = static_cast<std::int32_t>(i);
    return route;
}

void NavigationController::TurnOffAllWaypoints() {
    for (WayPoint* point : world().findAll<WayPoint>())
        point->object().setActive(false);
}

// Returns key points only. Both lists are working state that the caller can read afterwards; a
// refused request returns correctPathPoints as it was passed in.
WayPointList NavigationController::GetShortPathFormAToB(WayPoint* a, WayPoint* b,
                                                        WayPointList& ignoredPoints,
                                                        WayPointList& correctPathPoints) {
    if (!CanSearch(a, b))
        return correctPathPoints;
    return Search(RouteIndex(paths->paths), a, b, ignoredPoints, correctPathPoints);
}

// The parameter hides the member of the same name: only the paths passed in are looked at.
WayPointList NavigationController::FindAllPointsInPaths(
    const WayPoint* a, const std::vector<gw::Ref<Path>>& paths) const {
    return Neighbours(RouteIndex(paths), a);
}

// Keeps the order of allPoints, which later decides between points of equal weight.
WayPointList NavigationController::FindAllAlowedPoints(const WayPointList& allPoints,
                                                       const WayPointList& ignoredPoints,
                                                       const WayPointList& correctPoints) const {
    WayPointList allowed;
    for (const gw::Ref<WayPoint>& point : allPoints) {
        if (!contains(ignoredPoints, point.get()) && !contains(correctPoints, point.get()))
            allowed.push_back(point);
    }
    return allowed;
}

// Needs a non-null goal, which CanSearch has checked for the searches.
void NavigationController::FindWeight(const WayPointList& waypoints, const WayPoint* b) const {
    const glm::vec3 goal = b->node().position();
    for (const gw::Ref<WayPoint>& point : waypoints) {
        // A weight of 0 stands for "not measured yet", so a point met again keeps its value. This
        // holds only while the goal stays the same. A point 3 along x and 4 along z from the goal
        // gets 5.
        if (point && point->weight == 0.0f)
            point->weight = glm::distance(point->node().position(), goal);
    }
}

// On a tie the earlier point wins; an empty list gives null.
WayPoint* NavigationController::FindPointWithLowerestWeight(
    const WayPointList& allWaypoints) const {
    WayPoint* best = nullptr;
    for (const gw::Ref<WayPoint>& point : allWaypoints) {
        if (point && (!best || point->weight < best->weight))
            best = point.get();
    }
    return best;
}

void NavigationController::ResetWeight() {
    for (WayPoint* point : world().findAll<WayPoint>())
        point->weight = 0.0f;
}

// The result is the path's own list, not a copy, and asking for it also sets the path's direction
// to run from a to b.
WayPointList* NavigationController::FindPathWithPoints(WayPoint* a, WayPoint* b) {
    if (!paths)
        return nullptr;
    Path* path = OrientPathFrom(RouteIndex(paths->paths), a, b);
    return path ? &path->waypoints : nullptr;
}

void NavigationController::ResetCheckPointsArrays() {
    if (!paths)
        return;
    for (const gw::Ref<Path>& ref : paths->paths) {
        Path* path = ref.get();
        // Only paths that are really turned back are logged.
        if (!path || !path->IsReversed())
            continue;
        path->SetReversed(false);
        if (!path->waypoints.empty())
            gw::logInfo(path->object().name());
    }
}

// With a or b missing, the earlier results and the shown waypoints stay as they are.
void NavigationController::FindPath() {
    if (!a || !b) {
        gw::logWarning("FindPath on ", quoted(*this), " needs both a and b set");
        return;
    }
    WayPointList ignoredPoints;
    WayPointList correctPathPoints;
    shortPath = GetShortPathFormAToB(a.get(), b.get(), ignoredPoints, correctPathPoints);
    longPath = GetLongPathFromAToB(a.get(), b.get());
    // Has to come before the route is switched on, or it would hide the route again. When no route
    // was found, the waypoints stay off.
    TurnOffAllWaypoints();
    for (const gw::Ref<WayPoint>& point : longPath)
        point->object().setActive(true);
}

void NavigationController::ActivateAll() {
    if (!paths)
        return;
    for (const gw::Ref<Path>& ref : paths->paths) {
        const Path* path = ref.get();
        if (!path)
            continue;
        if (path->startKeyPoint)
            path->startKeyPoint->object().setActive(true);
        if (path->finishKeyPoint)
            path->finishKeyPoint->object().setActive(false);
        for (const gw::Ref<WayPoint>& point : path->waypoints) {
            if (point)
                point->object().setActive(true);
        }
    }
}

std::vector<gw::Ref<Path>> NavigationController::FindPathsWithPoint(const WayPoint* wp) const {
    std::vector<gw::Ref<Path>> found;
    // A null wp would otherwise match paths that lack a key point.
    if (!paths || !wp)
        return found;
    for (const gw::Ref<Path>& path : paths->paths) {
        if (path && (path->startKeyPoint.get() == wp || path->finishKeyPoint.get() == wp))
            found.push_back(path);
    }
    return found;
}

// Depth-first search with backtracking. It returns the first route it reaches, not necessarily the
// shortest. With links A-C, A-D and D-B and C nearer to B, it goes A, C, finds no way on, drops C,
// and returns A, D, B. It ends because each pass either extends the path or puts a point on the
// ignored list, and neither kind is offered again.
WayPointList NavigationController::Search(const RouteIndex& index, WayPoint* a, WayPoint* b,
                                          WayPointList& ignoredPoints,
                                          WayPointList& correctPathPoints) {
    WayPoint* current = a;
    // A list passed in with points is continued as it stands, without adding the start.
    if (correctPathPoints.empty())
        correctPathPoints.emplace_back(current);
    for (;;) {
        const WayPointList candidates =
            FindAllAlowedPoints(Neighbours(index, current), ignoredPoints, correctPathPoints);
        // Dead end: the point is ruled out for the rest of this search and the walk resumes from
        // the one before it. Once the start itself is dropped, no route exists.
        if (candidates.empty()) {
            ignoredPoints.emplace_back(current);
            // Marks the point as unmeasured again, since the failing exit does not call
            // ResetWeight.
            current->weight = 0.0f;
            std::erase(correctPathPoints, current);
            if (correctPathPoints.empty()) {
                LogNoRoute(gw::concat("No connection from key point ", quoted(*a), " to key point ",
                                      quoted(*b), " in paths map ", quoted(*paths)));
                return correctPathPoints;
            }
            current = correctPathPoints.back().get();
            continue;
        }
        // A goal next to the current point is taken at once, before any weights are compared.
        if (contains(candidates, b)) {
            correctPathPoints.emplace_back(b);
            // The weights were distances to this goal; FindWeight would keep them for the next
            // one.
            ResetWeight();
            return correctPathPoints;
        }
        FindWeight(candidates, b);
        current = FindPointWithLowerestWeight(candidates);
        correctPathPoints.emplace_back(current);
    }
}

// Gives one entry per link, so a neighbour joined by two paths is listed twice.
WayPointList NavigationController::Neighbours(const RouteIndex& index, const WayPoint* point) {
    WayPointList neighbours;
    for (const RouteIndex::Link& link : index.links(point))
        neighbours.emplace_back(link.neighbour);
    return neighbours;
}

// Takes the first link to the neighbour and sets the path's direction outright, whatever it was
// before. A path entered from its finish is set reversed.
Path* NavigationController::OrientPathFrom(const RouteIndex& index, const WayPoint* from,
                                           const WayPoint* to) {
    for (const RouteIndex::Link& link : index.links(from)) {
        if (link.neighbour == to) {
            link.path->SetReversed(!link.fromStart);
            return link.path;
        }
    }
    return nullptr;
}

// Refuses only when the map or an end is missing. Other problems are logged and the search is
// still allowed.
bool NavigationController::CanSearch(const WayPoint* a, const WayPoint* b) const {
    if (!paths) {
        LogNoRoute(gw::concat("Navigation controller ", quoted(*this),
                              " has no paths map in its field paths"));
        return false;
    }
    if (!a || !b) {
        LogNoRoute(gw::concat("A route request to ", quoted(*this), " lacks its ",
                              a ? "goal" : "start", " key point"));
        return false;
    }
    // A goal that is the start or lies on no path is never reached, but the search still runs
    // to its end: the weights it leaves behind are what the next search starts from.
    std::string reason;
    if (a == b)
        reason = gw::concat("A route from key point ", quoted(*a), " to itself");
    for (const WayPoint* end : {a, b}) {
        if (!IsOnAnyPath(end)) {
            // Several faults are joined with "; " and logged as one message.
            reason += gw::concat(reason.empty() ? "" : "; ", "Key point ", quoted(*end),
                                 " is on no path of paths map ", quoted(*paths));
        }
    }
    if (!reason.empty())
        gw::logError(reason);
    return true;
}

// Expects the map to be set, which CanSearch checks first. A path lacking one key point does not
// count for the other.
bool NavigationController::IsOnAnyPath(const WayPoint* point) const {
    return std::any_of(paths->paths.begin(), paths->paths.end(), [point](const gw::Ref<Path>& p) {
        return p && p->HasBothKeyPoints() &&
               (p->startKeyPoint.get() == point || p->finishKeyPoint.get() == point);
    });
}

// Logs the particular cause first and then the fixed general message, so one refusal leaves two
// error lines.
void NavigationController::LogNoRoute(const std::string& reason) const {
    gw::logError(reason);
    gw::logError("Путо от точки A До точки B построить невозможно!!!");
}

}  // namespace Construction
