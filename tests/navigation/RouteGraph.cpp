// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "navigation/RouteGraph.h"

#include "GameComponents.h"
#include "navigation/NavigationComponents.h"

namespace gw::test {

namespace {
// Registers the component types and hands the same world back, so the call fits inside a member
// initialiser. Those run before the constructor body, and the first spawn there already needs the
// types registered.
TestWorld& registered(TestWorld& w) {
    registerGameComponents();
    registerNavigationComponents();
    return w;
}
}  // namespace

// Members are built in declaration order: the world, then map, then nav. Only map's initialiser
// goes through registered(), so map has to stay declared ahead of nav.
RouteGraph::RouteGraph()
    : map(registered(w).spawn("Graph").addComponent<Construction::PathsMap>()),
      nav(w.spawn("Navigation").addComponent<Construction::NavigationController>()) {
    nav.paths = &map;
}

KeyWayPoint& RouteGraph::key(const std::string& name, const glm::vec3& position) {
    SceneObject& o = w.spawn(name);
    o.node().setPosition(position);
    return o.addComponent<KeyWayPoint>();
}

Construction::Path& RouteGraph::path(KeyWayPoint& start, KeyWayPoint& finish, int wayPoints,
                                     std::string name) {
    if (name.empty())
        name = start.object().name() + "-" + finish.object().name();
    SceneObject& o = w->createObject(name, &map.node());
    auto& path = o.addComponent<Construction::Path>();
    path.startKeyPoint = &start;
    path.finishKeyPoint = &finish;
    const glm::vec3 from = start.node().position();
    const glm::vec3 to = finish.node().position();
    for (int i = 1; i <= wayPoints; ++i) {
        SceneObject& p = w->createObject(name + "." + std::to_string(i), &o.node());
        // Dividing by wayPoints + 1 keeps the points off both ends: with 2 points between z 0 and
        // z 30 the factors are 1/3 and 2/3, giving z 10 and 20.
        p.node().setPosition(from + (to - from) * (float(i) / float(wayPoints + 1)));
        path.waypoints.emplace_back(&p.addComponent<WayPoint>());
    }
    map.paths.emplace_back(&path);
    return path;
}

WayPointList RouteGraph::longPath(KeyWayPoint& a, KeyWayPoint& b) {
    return nav.GetLongPathFromAToB(&a, &b);
}

// The search takes two more lists by argument; they start empty and are dropped, as only the
// returned route counts here.
WayPointList RouteGraph::shortPath(KeyWayPoint& a, KeyWayPoint& b) {
    WayPointList ignored;
    WayPointList correct;
    return nav.GetShortPathFormAToB(&a, &b, ignored, correct);
}

std::vector<std::string> RouteGraph::names(const WayPointList& points) {
    std::vector<std::string> out;
    for (const Ref<WayPoint>& p : points)
        out.push_back(p ? p->object().name() : "<gone>");
    return out;
}

std::vector<std::string> RouteGraph::names(const std::vector<WayPoint*>& points) {
    return names(WayPointList(points.begin(), points.end()));
}

// Each reference must still point to a live way point, since its id is read directly; names()
// prints "<gone>" for an empty one instead.
std::vector<int> RouteGraph::ids(const WayPointList& points) {
    std::vector<int> out;
    for (const Ref<WayPoint>& p : points)
        out.push_back(p->id);
    return out;
}

}  // namespace gw::test
