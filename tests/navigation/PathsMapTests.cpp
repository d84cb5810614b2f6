// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "navigation/PathsMap.h"

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "navigation/RouteGraph.h"
#include "platform/core/Log.h"

namespace {

using Construction::Path;
using gw::LogCapture;
using gw::LogLevel;
using gw::test::RouteGraph;
using ::testing::ElementsAre;

// A -- B -- C, where the path from A to B is damaged in each case; a second, sound path joins
// A and B, so a route survives every damage.
TEST(PathsMap, BrokenPathsAreReportedOnTheFirstFrameAndRoutesGoAroundThem) {
    // Each error names the path or the index of the entry at fault, counted from 0, so a level
    // author can find it from the log alone.
    struct Case {
        const char* name;
        std::function<void(RouteGraph&, Path&)> damage;
        const char* error;
    };
    const Case cases[] = {
        {"entry not set",
         [](RouteGraph& g, Path&) { g.map.paths.insert(g.map.paths.begin(), nullptr); },
         "Paths map \"Graph\": paths[0] is not set"},
        {"no start key point", [](RouteGraph&, Path& p) { p.startKeyPoint.reset(); },
         "Path \"Graph/broken\" has no startKeyPoint"},
        {"no finish key point", [](RouteGraph&, Path& p) { p.finishKeyPoint.reset(); },
         "Path \"Graph/broken\" has no finishKeyPoint"},
        {"no key points",
         [](RouteGraph&, Path& p) {
             p.startKeyPoint.reset();
             p.finishKeyPoint.reset();
         },
         "Path \"Graph/broken\" has no startKeyPoint and finishKeyPoint"},
        {"way point not set", [](RouteGraph&, Path& p) { p.waypoints[1] = nullptr; },
         "Path \"Graph/broken\": waypoints[1] is not set"},
        {"no way points", [](RouteGraph&, Path& p) { p.waypoints.clear(); },
         "Path \"Graph/broken\" has no way points: routes go straight from \"A\" to \"B\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RouteGraph g;
        auto& a = g.key("A", {0, 0, 0});
        auto& b = g.key("B", {0, 0, 30});
        auto& end = g.key("C", {0, 0, 60});
        // The damaged path comes first in the map. The earlier of two parallel paths normally
        // supplies the way points, so this order puts the damage in the way of the route.
        Path& broken = g.path(a, b, 3, "broken");
        g.path(a, b, 1, "sound");
        g.path(b, end, 1);
        // The graph is checked on the first frame, so the damage has to be done before that frame
        // runs.
        c.damage(g, broken);
        LogCapture log;

        g.w.frame();
        EXPECT_TRUE(log.contains(LogLevel::Error, c.error));

        const WayPointList route = g.longPath(a, end);
        // The length depends on the damage: without way points the broken path still serves and
        // gives A, B, B-C.1, C, while without a key point the sound one adds its way point. The
        // bound is therefore the three key points, and it stops the test before front and back are
        // read from an empty list.
        ASSERT_GE(route.size(), 3u);
        EXPECT_EQ(route.front(), &a);
        EXPECT_EQ(route.back(), &end);
    }
}

// This is the counterpart to the damaged cases: lines of every level count here, so the check may
// not report anything about a complete graph.
TEST(PathsMap, SoundGraphLogsNothing) {
    RouteGraph g;
    auto& a = g.key("A", {0, 0, 0});
    auto& b = g.key("B", {0, 0, 30});
    g.path(a, b);
    LogCapture log;

    g.w.frame();

    EXPECT_THAT(log.lines(), ::testing::IsEmpty());
}

}  // namespace
