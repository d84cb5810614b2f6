// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "navigation/Path.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "navigation/RouteGraph.h"

namespace {

using gw::test::RouteGraph;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(Path, ClearEmptiesThePathAndDestroysTheActiveWayPointsBelowIt) {
    RouteGraph g;
    auto& a = g.key("A", {0, 0, 0});
    auto& b = g.key("B", {0, 0, 30});
    Construction::Path& path = g.path(a, b, 3);
    // The references are taken before the call because Clear empties the fields they are read
    // from. They do not keep their targets alive, so each tests false once its object is
    // destroyed.
    gw::Ref<KeyWayPoint> start = &a;
    gw::Ref<WayPoint> first = path.waypoints[0];
    gw::Ref<WayPoint> hidden = path.waypoints[1];
    gw::Ref<WayPoint> last = path.waypoints[2];
    hidden->object().setActive(false);
    // Turning the path first makes the later check of IsReversed show that Clear resets it.
    path.SetReversed(true);

    path.Clear();

    EXPECT_THAT(path.waypoints, IsEmpty());
    EXPECT_FALSE(path.IsReversed());
    EXPECT_FALSE(path.startKeyPoint);
    EXPECT_FALSE(path.finishKeyPoint);
    EXPECT_FALSE(first) << "destroyed at once";
    EXPECT_FALSE(last);
    EXPECT_TRUE(hidden) << "a switched-off way point is kept";
    EXPECT_TRUE(start) << "key points are not the path's own";
}

// The search for way points to destroy includes the path's own object, so a way point there takes
// the path with it, along with its children.
TEST(Path, ClearWithAWayPointOnItsOwnObjectDestroysThePathToo) {
    RouteGraph g;
    auto& a = g.key("A", {0, 0, 0});
    auto& b = g.key("B", {0, 0, 30});
    Construction::Path& path = g.path(a, b, 2);
    path.object().addComponent<WayPoint>();
    gw::Ref<Construction::Path> ref = &path;
    gw::Ref<WayPoint> child = path.waypoints[0];

    path.Clear();

    EXPECT_FALSE(ref);
    EXPECT_FALSE(child);
    // A further frame must run with the path gone; the two key points remain.
    g.w.frame();
    EXPECT_THAT(RouteGraph::names(g.w->findAll<WayPoint>()), ElementsAre("A", "B"));
}

}  // namespace
