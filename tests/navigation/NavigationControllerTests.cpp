// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "navigation/NavigationController.h"

#include <functional>
#include <string>
#include <vector>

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
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using ::testing::UnorderedElementsAreArray;
using Names = std::vector<std::string>;

// A failed route request logs this line in addition to the error that names its cause. The tests
// look for the text as written here, so a change of its wording or punctuation in the controller
// has to be repeated here.
constexpr const char* kNoRoute = "Путо от точки A До точки B построить невозможно!!!";

// The info lines of a capture: the orientation reset writes the names of the paths it turns.
Names infoLines(const LogCapture& log) {
    Names out;
    for (const gw::LogLine& line : log.lines()) {
        // Errors and warnings are left out, so a test can compare the result with an exact list of
        // turned paths whatever else the route building logs.
        if (line.level == LogLevel::Info)
            out.push_back(line.text);
    }
    return out;
}

// Both cases ask for the route from A to B and differ just in which key point the path was
// authored from. The way points are named in authoring order, so for a path authored from B the
// route must list B-A.2 before B-A.1.
TEST(NavigationRoute, GoalNextToStartFollowsTheJoiningPathFromStartToGoal) {
    struct Case {
        const char* name;
        bool authoredFromGoal;  // the path's start key point is the goal
        Names longPath;
    };
    const Case cases[] = {
        {"authored from start", false, {"A", "A-B.1", "A-B.2", "B"}},
        {"authored from goal", true, {"A", "B-A.2", "B-A.1", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RouteGraph g;
        auto& a = g.key("A", {0, 0, 0});
        auto& b = g.key("B", {0, 0, 30});
        Path& path = c.authoredFromGoal ? g.path(b, a) : g.path(a, b);

        EXPECT_THAT(RouteGraph::names(g.shortPath(a, b)), ElementsAre("A", "B"));
        const WayPointList route = g.longPath(a, b);
        EXPECT_THAT(RouteGraph::names(route), ElementsAreArray(c.longPath));
        // Ids are the positions in the finished route, key points included: two key points and two
        // way points give 0 to 3.
        EXPECT_THAT(RouteGraph::ids(route), ElementsAre(0, 1, 2, 3));
        // A path driven from its finish stays turned until the next route building.
        EXPECT_EQ(path.IsReversed(), c.authoredFromGoal);
        // Turning reorders the path's own list, not a copy made for the route, so its front is the
        // first point driven to after A in both cases.
        EXPECT_EQ(path.waypoints.front(), route[1].get());
    }
}

// L and R mirror each other about the line from A to G, so each is sqrt(10² + 30²), about 31.6,
// from the goal. With equal weights, just the order of the paths in the map can decide, and the
// two cases swap that order while the positions stay the same.
TEST(NavigationRoute, EqualDistancesGoToTheCandidateOfTheEarlierPath) {
    struct Case {
        bool leftFirst;  // the path to L comes before the path to R in the map
        const char* via;
    };
    for (const Case c : {Case{true, "L"}, Case{false, "R"}}) {
        SCOPED_TRACE(c.via);
        RouteGraph g;
        auto& a = g.key("A", {0, 0, 0});
        auto& l = g.key("L", {-10, 0, 10});
        auto& r = g.key("R", {10, 0, 10});
        auto& goal = g.key("G", {0, 0, 40});
        if (c.leftFirst) {
            g.path(a, l);
            g.path(a, r);
        } else {
            g.path(a, r);
            g.path(a, l);
        }
        g.path(l, goal);
        g.path(r, goal);

        EXPECT_THAT(RouteGraph::names(g.shortPath(a, goal)), ElementsAre("A", c.via, "G"));
    }
}

// A -- X -- D (a dead end, nearest to the goal)
//      |
//      Y -- G
class DeadEndGraph : public ::testing::Test {
protected:
    // Members are initialised in the order of declaration, so the graph has to stand before the
    // references to the key points it creates.
    RouteGraph g;
    KeyWayPoint& a = g.key("A", {0, 0, 0});
    KeyWayPoint& x = g.key("X", {0, 0, 40});
    KeyWayPoint& d = g.key("D", {0, 0, 90});
    KeyWayPoint& y = g.key("Y", {20, 0, 60});
    KeyWayPoint& goal = g.key("G", {0, 0, 100});

    void SetUp() override {
        g.path(a, x);
        g.path(x, d);
        g.path(x, y);
        g.path(y, goal);
    }
};

// The search steps to the neighbour nearest to the goal in a straight line. From X that is D, 10
// away, rather than Y, about 44.7 away (20 across, 40 along). D leads nowhere, so the search
// returns to X and takes Y; D must then be missing from both the short and the long route.
TEST_F(DeadEndGraph, DeadEndIsLeftBackwardsAndTheSearchGoesOnFromThePointBeforeIt) {
    EXPECT_THAT(RouteGraph::names(g.shortPath(a, goal)), ElementsAre("A", "X", "Y", "G"));
    EXPECT_THAT(
        RouteGraph::names(g.longPath(a, goal)),
        ElementsAre("A", "A-X.1", "A-X.2", "X", "X-Y.1", "X-Y.2", "Y", "Y-G.1", "Y-G.2", "G"));
}

TEST_F(DeadEndGraph, WeightsOfSwitchedOffPointsOutliveTheSearchButADeadEndForgetsItsOwn) {
    // The weight reset after a found route does not reach switched-off points, so switching them
    // off first keeps the weights of the search readable below.
    g.nav.TurnOffAllWaypoints();
    // Four key points, A, X, Y and G, plus two way points on each of the three paths between them
    // make 10.
    ASSERT_EQ(g.longPath(a, goal).size(), 10u);

    EXPECT_EQ(d.weight, 0.0f) << "a dead end forgets its distance";
    // The weight is the straight distance to the goal, not the length of the route: X at z = 40
    // and G at z = 100 give 60, although the route runs round by Y.
    EXPECT_FLOAT_EQ(x.weight, 60.0f);
    EXPECT_FLOAT_EQ(y.weight, glm::distance(y.node().position(), goal.node().position()));
}

// To G1, L measures about 31.6 and R about 42.4; to G2 the two values change places. Active points
// are reset after the first route and measured afresh, so the second goes by R. Switched-off
// points keep the values for G1, a point that has a weight is not measured again, and L still
// looks nearer. The test pins this dependence on the active state, so a change to the reset or to
// the measuring will show here.
TEST(NavigationRoute, WeightsLeftOnSwitchedOffPointsSteerALaterSearchToAnotherGoal) {
    struct Case {
        bool turnedOff;
        const char* via;  // L is nearer to the first goal, R to the second
    };
    for (const Case c : {Case{true, "L"}, Case{false, "R"}}) {
        SCOPED_TRACE(c.turnedOff ? "switched off" : "active");
        RouteGraph g;
        auto& a = g.key("A", {0, 0, 0});
        auto& l = g.key("L", {-10, 0, 10});
        auto& r = g.key("R", {10, 0, 10});
        auto& g1 = g.key("G1", {-20, 0, 40});
        auto& g2 = g.key("G2", {20, 0, 40});
        g.path(a, l);
        g.path(a, r);
        g.path(l, g1);
        g.path(r, g1);
        g.path(l, g2);
        g.path(r, g2);
        if (c.turnedOff)
            g.nav.TurnOffAllWaypoints();

        EXPECT_THAT(RouteGraph::names(g.shortPath(a, g1)), ElementsAre("A", "L", "G1"));
        EXPECT_THAT(RouteGraph::names(g.shortPath(a, g2)), ElementsAre("A", c.via, "G2"));
    }
}

// The graph has two separate parts, A-B and C-D. From A the search can enter B, finds no way on,
// backs out to A and runs out of points, which is the case where both ends lie on a path but
// nothing joins them.
TEST(NavigationRoute, UnconnectedKeyPointsGiveAnEmptyRouteAndANamedError) {
    RouteGraph g;
    auto& a = g.key("A", {0, 0, 0});
    auto& b = g.key("B", {0, 0, 10});
    auto& c = g.key("C", {0, 0, 20});
    auto& d = g.key("D", {0, 0, 30});
    g.path(a, b);
    g.path(c, d);
    // A successful route numbers its points from 0, so a 7 that is still there afterwards shows
    // that no numbering took place.
    a.id = 7;
    b.id = 7;
    LogCapture log;

    EXPECT_THAT(g.longPath(a, d), IsEmpty());

    EXPECT_TRUE(log.contains(LogLevel::Error, kNoRoute));
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "No connection from key point \"A\" to key point \"D\" in paths "
                             "map \"Graph\""));
    EXPECT_EQ(a.id, 7) << "a failed route changes no id";
    EXPECT_EQ(b.id, 7);
    EXPECT_EQ(a.weight, 0.0f);
    EXPECT_EQ(b.weight, 0.0f) << "every point the search entered was a dead end";
}

TEST(NavigationRoute, BadRouteRequestsAreLoggedAndGiveNoRoute) {
    // The graph: A -- B, and Z on no path. Each case spoils the request from A to B.
    struct Request {
        WayPoint* from;
        WayPoint* to;
    };
    struct Case {
        const char* name;
        // The graph is passed along with the request because some cases spoil the controller or
        // add a key point, while others change one end of the request.
        std::function<void(RouteGraph&, Request&)> spoil;
        const char* error;
    };
    const Case cases[] = {
        {"no goal", [](RouteGraph&, Request& r) { r.to = nullptr; },
         "A route request to \"Navigation\" lacks its goal key point"},
        {"no start", [](RouteGraph&, Request& r) { r.from = nullptr; },
         "A route request to \"Navigation\" lacks its start key point"},
        {"no paths map", [](RouteGraph& g, Request&) { g.nav.paths = nullptr; },
         "Navigation controller \"Navigation\" has no paths map"},
        {"goal is start", [](RouteGraph&, Request& r) { r.to = r.from; },
         "A route from key point \"A\" to itself"},
        {"goal on no path",
         [](RouteGraph& g, Request& r) {
             // Z is created inside this case and joined to nothing, so the other cases run on a
             // graph of A and B alone.
             r.to = &g.key("Z", {0, 0, 20});
         },
         "Key point \"Z\" is on no path of paths map \"Graph\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RouteGraph g;
        auto& a = g.key("A", {0, 0, 0});
        auto& b = g.key("B", {0, 0, 10});
        g.path(a, b);
        // The request starts out valid, so the one change made by the case is the sole cause of
        // the failure.
        Request request{&a, &b};
        c.spoil(g, request);
        LogCapture log;

        // The controller is called directly with pointers, as two of the cases need to pass a null
        // end.
        EXPECT_THAT(g.nav.GetLongPathFromAToB(request.from, request.to), IsEmpty());
        EXPECT_TRUE(log.contains(LogLevel::Error, c.error));
        EXPECT_TRUE(log.contains(LogLevel::Error, kNoRoute));
    }
}

// A search that ends early, for a goal on no path or a goal that is the start, still leaves
// the weights that the full search leaves: a later route must not follow stale distances.
TEST(NavigationRoute, AFailedSearchLeavesTheWeightsOfTheFullSearch) {
    struct Case {
        const char* name;
        bool goalIsStart;  // else the goal is Z, on no path
    };
    for (const Case c : {Case{"goal on no path", false}, Case{"goal is the start", true}}) {
        SCOPED_TRACE(c.name);
        RouteGraph g;
        auto& a = g.key("A", {0, 0, 0});
        auto& m = g.key("M", {5, 0, 5});
        auto& n = g.key("N", {5, 0, -5});
        auto& b = g.key("B", {10, 0, 5});
        auto& goal = g.key("C", {5, 0, -10});
        auto& z = g.key("Z", {50, 0, 50});
        g.path(a, m);
        g.path(a, n);
        g.path(m, b);
        g.path(m, goal);
        g.path(n, goal);
        // As the reach task does: the weight reset after a found route reaches no point.
        g.nav.TurnOffAllWaypoints();
        EXPECT_THAT(RouteGraph::names(g.shortPath(a, b)), ElementsAre("A", "M", "B"));
        LogCapture log;
        EXPECT_THAT(g.shortPath(a, c.goalIsStart ? a : z), IsEmpty());
        EXPECT_TRUE(log.contains(LogLevel::Error, kNoRoute));
        // These five points are all connected, so a search from A for a goal it cannot reach
        // enters each of them and gives each up, which sets its weight to 0. Z is left out because
        // no path leads to it.
        for (const KeyWayPoint* p : {&a, &m, &n, &b, &goal})
            EXPECT_EQ(p->weight, 0.0f) << p->object().name() << " was left as a dead end";
        EXPECT_THAT(RouteGraph::names(g.shortPath(a, goal)), ElementsAre("A", "N", "C"));
    }
}

// A -- B -- C along +Z, two way points on each path, both authored from A towards C.
class ChainGraph : public ::testing::Test {
protected:
    // The declaration order matters here: the paths need the key points, the key points need the
    // graph, and the backward list is built from the forward one.
    RouteGraph g;
    KeyWayPoint& a = g.key("A", {0, 0, 0});
    KeyWayPoint& b = g.key("B", {0, 0, 30});
    KeyWayPoint& c = g.key("C", {0, 0, 60});
    Path& ab = g.path(a, b);
    Path& bc = g.path(b, c);

    const Names forward{"A", "A-B.1", "A-B.2", "B", "B-C.1", "B-C.2", "C"};
    const Names backward{forward.rbegin(), forward.rend()};
};

// A route driven from C to A leaves both paths turned. The next route first turns them back,
// logging each, and then turns them again if it also runs backwards, which is why "backwards
// twice" expects the same two names as "backwards then forwards".
TEST_F(ChainGraph, EachRouteListsItsCheckPointsInDrivingOrderWhateverTheRouteBefore) {
    struct Step {
        bool towardsC;
        Names turnedBack;  // paths the orientation reset must log before this route
    };
    struct Case {
        const char* name;
        std::vector<Step> routes;
    };
    const Case cases[] = {
        {"forwards twice", {{true, {}}, {true, {}}}},
        {"backwards then forwards", {{false, {}}, {true, {"A-B", "B-C"}}}},
        {"forwards then backwards", {{true, {}}, {false, {}}}},
        {"backwards twice", {{false, {}}, {false, {"A-B", "B-C"}}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The cases share one fixture and some end with turned paths, so each starts by restoring
        // the authored direction. This happens before the capture is made, to keep it out of the
        // compared lines.
        ab.SetReversed(false);
        bc.SetReversed(false);
        for (std::size_t i = 0; i < k.routes.size(); ++i) {
            SCOPED_TRACE(i);
            const Step& step = k.routes[i];
            // A new capture for each route keeps the lines of the earlier ones out of the
            // comparison.
            LogCapture log;
            const WayPointList route = step.towardsC ? g.longPath(a, c) : g.longPath(c, a);
            EXPECT_THAT(RouteGraph::names(route),
                        ElementsAreArray(step.towardsC ? forward : backward));
            EXPECT_THAT(infoLines(log), ElementsAreArray(step.turnedBack));
        }
    }
}

// The direction of a path is a state of its own and is not read from the ids of its points. Ids 1
// and 2 could otherwise pass for the numbers left by an earlier route and cause a needless reset.
TEST_F(ChainGraph, AuthoredIdsDoNotTurnAPath) {
    // Check-point chains are authored numbered from 1.
    ab.waypoints[0]->id = 1;
    ab.waypoints[1]->id = 2;
    LogCapture log;

    EXPECT_THAT(RouteGraph::names(g.longPath(a, c)), ElementsAreArray(forward));
    EXPECT_THAT(infoLines(log), IsEmpty());
}

TEST_F(ChainGraph, JoiningPathStaysTurnedTowardsTheAskedDirection) {
    // The second call meets a path that is already turned. If each call simply reversed the list,
    // it would get A-B.1 before A-B.2 again.
    for (int call = 0; call < 2; ++call) {
        SCOPED_TRACE(call);
        WayPointList* points = g.nav.FindPathWithPoints(&b, &a);
        ASSERT_NE(points, nullptr);
        EXPECT_THAT(RouteGraph::names(*points), ElementsAre("A-B.2", "A-B.1"));
    }
    EXPECT_EQ(g.nav.FindPathWithPoints(&a, &c), nullptr) << "A and C are not adjacent";
}

// A path with no way points adds nothing between A and B, and the ids still run on without a gap:
// B is 1 and B-C.1 is 2.
TEST(NavigationRoute, PathWithoutWayPointsPutsItsKeyPointsSideBySide) {
    RouteGraph g;
    auto& a = g.key("A", {0, 0, 0});
    auto& b = g.key("B", {0, 0, 30});
    auto& c = g.key("C", {0, 0, 60});
    g.path(a, b, 0);
    g.path(b, c, 1);

    const WayPointList route = g.longPath(a, c);
    EXPECT_THAT(RouteGraph::names(route), ElementsAre("A", "B", "B-C.1", "C"));
    EXPECT_THAT(RouteGraph::ids(route), ElementsAre(0, 1, 2, 3));
}

// The two paths carry different numbers of way points, 2 and 3, so the route's length as well as
// its names show which one was used. The first case holds the direction equal; the second shows
// that a path that must be turned still wins by its place in the map.
TEST(NavigationRoute, EarlierOfTwoParallelPathsSuppliesTheWayPoints) {
    struct Case {
        const char* name;
        bool firstFromGoal;  // the earlier path is authored from B to A
        Names longPath;
    };
    const Case cases[] = {
        {"same orientation", false, {"A", "first.1", "first.2", "B"}},
        {"earlier one authored from goal", true, {"A", "first.2", "first.1", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RouteGraph g;
        auto& a = g.key("A", {0, 0, 0});
        auto& b = g.key("B", {0, 0, 30});
        if (c.firstFromGoal)
            g.path(b, a, 2, "first");
        else
            g.path(a, b, 2, "first");
        g.path(a, b, 3, "second");

        EXPECT_THAT(RouteGraph::names(g.longPath(a, b)), ElementsAreArray(c.longPath));
    }
}

// Seen from A, the paths give C (where A is the finish), B, nothing for B-C, and C again for the
// parallel path. Duplicates are kept, and the last path is passed over as it has no finish,
// although A is its start.
TEST(NavigationRoute, NeighboursFollowThePathsMapAndSkipPathsMissingAnEnd) {
    RouteGraph g;
    auto& a = g.key("A", {0, 0, 0});
    auto& b = g.key("B", {0, 0, 10});
    auto& c = g.key("C", {0, 0, 20});
    g.path(c, a);
    g.path(a, b);
    g.path(b, c);
    g.path(a, c, 0, "parallel");
    g.path(a, b, 0, "broken").finishKeyPoint.reset();

    EXPECT_THAT(RouteGraph::names(g.nav.FindAllPointsInPaths(&a, g.map.paths)),
                ElementsAre("C", "B", "C"));
}

// A later point replaces the chosen one when its weight is strictly lower. In {3, 1, 1} the 1 at
// index 1 replaces the 3 and the equal one after it changes nothing; an empty list gives null.
TEST(NavigationRoute, LowestWeightKeepsTheFirstOfEqualWeights) {
    struct Case {
        std::vector<float> weights;
        int expected;  // index of the chosen point, -1 for none
    };
    const Case cases[] = {
        {{3, 1, 1}, 1}, {{2, 2, 2}, 0}, {{5, 4, 3}, 2}, {{7}, 0}, {{}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.weights));
        RouteGraph g;
        WayPointList points;
        for (std::size_t i = 0; i < c.weights.size(); ++i) {
            auto& p = g.key("P" + std::to_string(i), {0, 0, 0});
            p.weight = c.weights[i];
            points.emplace_back(&p);
        }
        WayPoint* chosen = g.nav.FindPointWithLowerestWeight(points);
        EXPECT_EQ(chosen, c.expected < 0 ? nullptr : points[std::size_t(c.expected)].get());
    }
}

// The fresh point gets its straight distance, sqrt(3² + 4²) = 5. The other would get 10 if it were
// measured again, so a remaining 1 proves that it was skipped.
TEST(NavigationRoute, FindWeightMeasuresOnlyPointsNotYetMeasured) {
    RouteGraph g;
    auto& goal = g.key("G", {0, 0, 0});
    auto& fresh = g.key("Fresh", {3, 0, 4});
    auto& measured = g.key("Measured", {6, 0, 8});
    measured.weight = 1.0f;

    g.nav.FindWeight({&fresh, &measured}, &goal);

    EXPECT_FLOAT_EQ(fresh.weight, 5.0f);
    EXPECT_FLOAT_EQ(measured.weight, 1.0f);
}

TEST_F(ChainGraph, TurnOffAllWaypointsSwitchesOffOnlyWayPoints) {
    gw::SceneObject& scenery = g.w.spawn("Scenery");

    g.nav.TurnOffAllWaypoints();

    EXPECT_THAT(g.w->findAll<WayPoint>(), IsEmpty());
    EXPECT_TRUE(scenery.activeInHierarchy());
    EXPECT_TRUE(ab.object().activeInHierarchy());
}

// D hangs on B but is off the route from A to C, so it has to stay off when the route's points are
// switched on. The shown points are compared without order because the world lists them in its own
// order, not in driving order.
TEST_F(ChainGraph, FindPathShowsOnlyTheRouteBetweenAAndB) {
    auto& d = g.key("D", {30, 0, 30});
    g.path(b, d);
    g.nav.a = &a;
    g.nav.b = &c;

    g.nav.FindPath();

    EXPECT_THAT(RouteGraph::names(g.nav.shortPath), ElementsAre("A", "B", "C"));
    EXPECT_THAT(RouteGraph::names(g.nav.longPath), ElementsAreArray(forward));
    EXPECT_THAT(RouteGraph::names(g.w->findAll<WayPoint>()), UnorderedElementsAreArray(forward));
    EXPECT_FALSE(d.object().activeSelf());
}

TEST_F(ChainGraph, FindPathWithoutGoalChangesNothing) {
    g.nav.a = &a;
    LogCapture log;

    g.nav.FindPath();

    EXPECT_THAT(g.nav.longPath, IsEmpty());
    // Three key points and four way points are all still on, so the refused call switched nothing
    // off.
    EXPECT_EQ(g.w->findAll<WayPoint>().size(), 7u);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "needs both a and b"));
}

TEST_F(ChainGraph, ActivateAllSwitchesPointsOnInPathOrder) {
    g.nav.TurnOffAllWaypoints();

    g.nav.ActivateAll();

    // B is the finish of A-B, then the start of B-C; C is only a finish.
    EXPECT_THAT(RouteGraph::names(g.w->findAll<WayPoint>()),
                UnorderedElementsAre("A", "B", "A-B.1", "A-B.2", "B-C.1", "B-C.2"));
}

// B is the finish of A-B and of D-B and the start of B-C, so either end counts. A way point gives
// an empty list although its path holds it, since just the key points at the ends are compared.
TEST_F(ChainGraph, FindPathsWithPointListsThePathsOfAKeyPointInMapOrder) {
    auto& d = g.key("D", {30, 0, 30});
    Path& db = g.path(d, b);

    EXPECT_THAT(g.nav.FindPathsWithPoint(&b), ElementsAre(&ab, &bc, &db));
    EXPECT_THAT(g.nav.FindPathsWithPoint(&a), ElementsAre(&ab));
    EXPECT_THAT(g.nav.FindPathsWithPoint(ab.waypoints[0].get()), IsEmpty());
}

}  // namespace
