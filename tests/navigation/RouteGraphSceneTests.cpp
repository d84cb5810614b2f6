// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "framework/registry/MainController.h"
#include "navigation/KeyWayPoint.h"
#include "navigation/NavigationComponents.h"
#include "navigation/NavigationController.h"
#include "navigation/Path.h"
#include "platform/core/SceneObject.h"
#include "support/TestWorld.h"

namespace {

using Construction::MainController;
using Construction::NavigationController;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A -- Road --> B <-- Track -- C; the way points are numbered from 1, as check-point chains are
// authored.
constexpr const char* kScene = R"({
  "name": "Game",
  "objects": [
    {"id": "main", "name": "MainController",
     "components": [{"type": "MainController", "fields": {"controllers": ["nav"]}}]},
    {"id": "nav", "name": "Navigation",
     "components": [{"type": "NavigationController",
                     "fields": {"paths": "graph", "a": "kA", "b": "kC"}}]},
    {"id": "kA", "name": "A", "position": [0, 0, 0], "components": [{"type": "KeyWayPoint"}]},
    {"id": "kB", "name": "B", "position": [0, 0, 40], "components": [{"type": "KeyWayPoint"}]},
    {"id": "kC", "name": "C", "position": [40, 0, 40], "components": [{"type": "KeyWayPoint"}]},
    {"id": "graph", "name": "Graph",
     "components": [{"type": "PathsMap", "fields": {"paths": ["road", "track"]}}],
     "children": [
       {"id": "road", "name": "Road",
        "components": [{"type": "Path", "fields": {"waypoints": ["r1", "r2"],
                                                    "startKeyPoint": "kA",
                                                    "finishKeyPoint": "@END@"}}],
        "children": [
          {"id": "r1", "name": "[1]", "position": [0, 0, 15],
           "components": [{"type": "WayPoint", "fields": {"id": 1}}]},
          {"id": "r2", "name": "[2]", "position": [0, 0, 30],
           "components": [{"type": "WayPoint", "fields": {"id": 2}}]}
        ]},
       {"id": "track", "name": "Track",
        "components": [{"type": "Path", "fields": {"waypoints": ["t1", "t2"],
                                                    "startKeyPoint": "kC",
                                                    "finishKeyPoint": "kB"}}],
        "children": [
          {"id": "t1", "name": "[1]", "position": [30, 0, 40],
           "components": [{"type": "WayPoint", "fields": {"id": 1}}]},
          {"id": "t2", "name": "[2]", "position": [15, 0, 40],
           "components": [{"type": "WayPoint", "fields": {"id": 2}}]}
        ]}
     ]}
  ]
})";

// Builds the scene with the given object id as the finish of Road, so one text serves both a valid
// graph and a broken one. The 5 is the length of "@END@". The marker has to stay in kScene:
// without it find() returns npos and replace() throws.
std::string scene(const std::string& roadEnd) {
    std::string text = kScene;
    text.replace(text.find("@END@"), 5, roadEnd);
    return text;
}

// Uses full object paths instead of names, because Road and Track both have children called "[1]"
// and "[2]" that a bare name could not tell apart.
std::vector<std::string> objectPaths(const WayPointList& points) {
    std::vector<std::string> out;
    for (const gw::Ref<WayPoint>& p : points)
        out.push_back(p->object().path());
    return out;
}

class RouteGraphScene : public ::testing::Test {
protected:
    // The loader meets component types by name in the scene text, so both sets are registered
    // before a test loads anything.
    void SetUp() override {
        registerGameComponents();
        registerNavigationComponents();
    }
    gw::test::TestWorld w;
};

// Track is authored from C to B, while the route drives it from B to C. Its points must therefore
// come out reversed, [2] before [1], whereas Road keeps its authored order.
TEST_F(RouteGraphScene, RouteOverALoadedGraphRunsThroughItsWayPointsInDrivingOrder) {
    w.load(scene("kB"));
    w.frame();
    NavigationController* nav = MainController::instance()->GetController<NavigationController>();
    ASSERT_NE(nav, nullptr);
    auto* a = w->findObject("A")->getComponent<KeyWayPoint>();
    auto* c = w->findObject("C")->getComponent<KeyWayPoint>();

    // The search runs twice over the same graph because it writes new ids into the way points. The
    // second pass shows that the order does not depend on the ids the first one left behind.
    for (int route = 0; route < 2; ++route) {
        SCOPED_TRACE(route);
        const WayPointList points = nav->GetLongPathFromAToB(a, c);
        EXPECT_THAT(objectPaths(points), ElementsAre("A", "Graph/Road/[1]", "Graph/Road/[2]", "B",
                                                     "Graph/Track/[2]", "Graph/Track/[1]", "C"));
        // Index 4 is Track's "[2]", authored with id 2. Ids restart at 1 on each path, so the
        // route numbers its points afresh by position, and this one becomes 4.
        EXPECT_EQ(points[4]->id, 4);
    }
}

TEST_F(RouteGraphScene, FindPathByNameShowsTheAuthoredRoute) {
    w.load(scene("kB"));
    w.frame();
    gw::SceneObject* navigation = w->findObject("Navigation");
    auto* nav = navigation->getComponent<NavigationController>();

    // The method is called by its name and without arguments; the ends of the route come from the
    // scene, where fields a and b are set to kA and kC.
    EXPECT_TRUE(nav->call("FindPath"));

    // The short route holds the key points alone. The long one adds two way points for each of the
    // two paths: 3 + 4 = 7.
    EXPECT_THAT(objectPaths(nav->shortPath), ElementsAre("A", "B", "C"));
    EXPECT_EQ(nav->longPath.size(), 7u);
    // Key points are found as way points too, so the scene held 3 + 4 = 7 from the start. The same
    // count after the search shows that it added no points of its own.
    EXPECT_EQ(w->findAll<WayPoint>().size(), 7u);
}

// "r2" is the id of an object that exists but carries a plain WayPoint. The reference fails on the
// component type, not on an unknown id.
TEST_F(RouteGraphScene, PathEndThatIsNoKeyPointFailsTheLoadNamingTheField) {
    // Loads through the world's own function to get the result back for inspection. The second
    // argument is the name that the error has to quote.
    const gw::LoadResult r = w->loadSceneFromText(scene("r2"), "route.json");

    EXPECT_FALSE(r.ok);
    EXPECT_THAT(r.error, HasSubstr("route.json"));
    EXPECT_THAT(r.error, HasSubstr("finishKeyPoint"));
    EXPECT_THAT(r.error, HasSubstr("no KeyWayPoint with id \"r2\""));
    EXPECT_EQ(w->findFirst<Construction::Path>(), nullptr) << "no half scene";
}

}  // namespace
