// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "navigation/TaskReach.h"

#include "framework/registry/Registered.h"
#include "navigation/FinishZone.h"
#include "navigation/NavigationArrow.h"
#include "navigation/NavigationController.h"
#include "platform/core/Log.h"
#include "vehicles/PlayerController.h"

namespace Construction {

namespace {

// Runs a driving task. Init checks the references, places the finish marker, asks the navigation
// controller for the route, then numbers and shows its points. After that, each check point the
// player enters hands its id to NextCheckPoint, which aims the arrow one point further. This works
// only while a point's id equals its index in wayPoints. Unset references, or a route of fewer
// than two points, end in stopOnBadData.
std::string quoted(const gw::Component& c) {
    return "\"" + c.object().path() + "\"";
}

}  // namespace

void TaskReach::describe(gw::TypeBuilder<TaskReach>& t) {
    t.field("pointStart", &TaskReach::pointStart);
    t.field("pointFinish", &TaskReach::pointFinish);
    t.field("finishPrefub", &TaskReach::finishPrefub);
    t.field("wayPoints", &TaskReach::wayPoints);
    t.field("currentId", &TaskReach::currentId);
    t.operation("NextCheckPoint", &TaskReach::NextCheckPoint);
}

void TaskReach::Init() {
    NavigationController* navigation = checkSceneData();
    if (!navigation)
        return;

    gw::SceneObject& marker = *finishPrefub;
    marker.node().setPosition(pointFinish->node().position());
    marker.node().setLocalRotation(pointFinish->node().localRotation());
    marker.setActive(true);

    // Has to come before the loop that shows the route: that loop only switches points on, so
    // points left on from elsewhere would stay visible, and a later call would hide the route
    // itself.
    navigation->TurnOffAllWaypoints();
    wayPoints = navigation->GetLongPathFromAToB(pointStart.get(), pointFinish.get());
    // wayPoints[0] and wayPoints[1] are both used further down, so one point is not enough. The
    // marker is already showing and has to be hidden again.
    if (wayPoints.size() < 2) {
        marker.setActive(false);
        stopOnBadData(gw::concat("no route from key point ", quoted(*pointStart), " to key point ",
                                 quoted(*pointFinish), " in the navigation graph"));
        return;
    }
    for (std::size_t i = 0; i < wayPoints.size(); ++i) {
        wayPoints[i]->id = static_cast<std::int32_t>(i);
        wayPoints[i]->object().setActive(true);
    }

    currentId = 0;
    if (NavigationArrow* arrow = registered<NavigationArrow>())
        arrow->StartArrow(&wayPoints[0]->object());
    else
        gw::logWarning(logName(), ": no NavigationArrow is registered; the route has no arrow");

    faceSecondPoint();
    repeatAmount = 1;
}

// The last point has no successor, so its id is turned away as well: with 5 points, id 3 sets
// currentId to 4, while id 4 returns. The test for a negative id is needed, because -1 cast to
// size_t and increased by 1 wraps round to 0 and would pass. Points may be entered out of order:
// currentId follows the id given, not its own last value.
void TaskReach::NextCheckPoint(std::int32_t id) {
    // Ids outside the route come from points another route or the author switched on.
    if (id < 0 || static_cast<std::size_t>(id) + 1 >= wayPoints.size())
        return;
    currentId = id + 1;
    NavigationArrow* arrow = NavigationArrow::Instance();
    WayPoint* next = wayPoints[static_cast<std::size_t>(currentId)].get();
    if (arrow)
        arrow->targetPos = next ? &next->object() : nullptr;
}

gw::Node* TaskReach::startPoint() const {
    return pointStart ? &pointStart->node() : nullptr;
}

NavigationController* TaskReach::checkSceneData() {
    // Only the first problem found is kept, and the order matters: finishPrefub is tested before
    // the call made through it.
    const char* problem = nullptr;
    if (!pointStart)
        problem = "the reach task has no pointStart";
    else if (!pointFinish)
        problem = "the reach task has no pointFinish";
    else if (!finishPrefub)
        problem = "the reach task has no finish marker (finishPrefub)";
    else if (!finishPrefub->getComponentInChildren<FinishZone>(true))
        problem = "the finish marker carries no FinishZone, so the task could never finish";
    NavigationController* navigation = registered<NavigationController>();
    if (!problem && !navigation)
        problem = "no NavigationController is registered to build the route";
    if (!problem)
        return navigation;
    stopOnBadData(problem);
    return nullptr;
}

// Turns the car by its heading alone. lookAt may change all three angles, so the old x and z are
// put back: from (5, 90, 2), a lookAt giving (12, 40, 0) ends as (5, 40, 2). Reads wayPoints[1],
// so the route must already be built; without a player or car nothing happens.
void TaskReach::faceSecondPoint() const {
    PlayerController* player = registered<PlayerController>();
    Vehicle* car = player ? player->currentCar.get() : nullptr;
    if (!car)
        return;
    gw::Node& body = car->node();
    const glm::vec3 before = body.localEulerAngles();
    body.lookAt(wayPoints[1]->node());
    body.setLocalEulerAngles({before.x, body.localEulerAngles().y, before.z});
}

}  // namespace Construction
