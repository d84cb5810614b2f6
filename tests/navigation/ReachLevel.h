// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "missions/MultiMission.h"
#include "navigation/NavigationArrow.h"
#include "navigation/TaskReach.h"
#include "platform/core/Log.h"
#include "support/TestWorld.h"

namespace reach_test {

// The reach test level (fixtures/reach/level.scene.json): key points A (0, 0, 0), B (0, 0, 60)
// and C (60, 0, 60) joined by the paths AB (way points ab1, ab2) and BC (bc1, bc2); D, on no
// path; every point a trigger sphere of radius 4. One finish marker "Finish" (a trigger sphere
// of radius 3) shared by the reach tasks; the lorry "Lorry" tagged "Player", a kinematic body
// with a box collider, carrying the arrow "Arrow" 3 m above it. Mission 0 "Delivery" drives
// A -> C ("Out") and back C -> A ("Back"); mission 1 "Errand" starts with a plain task "Warmup"
// at "Garage", then drives C -> A ("Run").
class ReachLevel {
public:
    using Edit = std::function<void(nlohmann::json& scene)>;

    // Loads the level, changed by `edit`, starting mission `mission`, and runs its first frame.
    explicit ReachLevel(int mission = 0, const Edit& edit = {});

    // Any object of the level by name, switched on or off; fails the test when there is none.
    gw::SceneObject& object(std::string_view name);
    WayPoint& point(std::string_view name) { return *object(name).getComponent<WayPoint>(); }
    Construction::TaskReach& reach(std::string_view taskName);
    Construction::MultiMission& mission();
    NavigationArrow& arrow() { return *object("Arrow").getComponent<NavigationArrow>(); }
    gw::SceneObject& lorry() { return object("Lorry"); }

    // The name of the arrow's target; empty for none.
    std::string arrowTarget();
    // The names of the switched-on way points and key points, in hierarchy order.
    std::vector<std::string> shownPoints();
    // The names of the route's points and their ids.
    static std::vector<std::string> names(const WayPointList& points);
    static std::vector<int> ids(const WayPointList& points);
    // The object name of the active screen; empty before the first.
    std::string activeScreen();
    bool loggedExactly(std::string_view text) const;

    gw::LogCapture log;  // from before the load
    gw::test::TestWorld w;

    // Finds the scene object JSON of that name anywhere in the scene.
    static nlohmann::json& objectJson(nlohmann::json& scene, std::string_view name);
    // The fields of the first component of that object.
    static nlohmann::json& fieldsOf(nlohmann::json& scene, std::string_view name);
};

}  // namespace reach_test
