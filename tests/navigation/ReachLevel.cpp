// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "navigation/ReachLevel.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "GameComponents.h"
#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "missions/MissionController.h"

namespace reach_test {

namespace {

// Searches depth first, the object itself before its children, so the first match in hierarchy
// order wins when names repeat.
gw::SceneObject* findBelow(gw::SceneObject& o, std::string_view name) {
    if (o.name() == name)
        return &o;
    for (gw::Node* child : o.node().children()) {
        if (gw::SceneObject* found = findBelow(child->object(), name))
            return found;
    }
    return nullptr;
}

// The result points into the caller's JSON, so writing through it changes the scene that is loaded
// later.
nlohmann::json* findJson(nlohmann::json& objects, std::string_view name) {
    for (nlohmann::json& o : objects) {
        if (o.value("name", "") == name)
            return &o;
        // The check comes first because operator[] on a non-const object would add an empty
        // "children" entry to each leaf.
        if (o.contains("children")) {
            if (nlohmann::json* found = findJson(o["children"], name))
                return found;
        }
    }
    return nullptr;
}

}  // namespace

// The component types are registered before the scene that uses them is loaded, and all changes
// are made to the JSON before the load. A missing fixture file leaves the text empty, and parsing
// then throws.
ReachLevel::ReachLevel(int mission, const Edit& edit) {
    registerGameComponents();
    std::ifstream in(GW_TEST_FIXTURES "/reach/level.scene.json");
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json scene = nlohmann::json::parse(text.str());
    // The mission is set before the edit runs, so an edit can still override it.
    fieldsOf(scene, "Data")["currentMission"] = mission;
    // The default edit is an empty function, and calling that would throw.
    if (edit)
        edit(scene);
    w.load(scene.dump(), "reach/level.scene.json");
    w.frame();
}

gw::SceneObject& ReachLevel::object(std::string_view name) {
    for (gw::SceneObject* root : w->activeScene().roots()) {
        if (gw::SceneObject* found = findBelow(*root, name))
            return *found;
    }
    throw std::logic_error("the reach level has no object " + std::string(name));
}

// An unknown name already throws in the lookup; this covers an object that exists but carries no
// such component.
Construction::TaskReach& ReachLevel::reach(std::string_view taskName) {
    auto* task = object(taskName).getComponent<Construction::TaskReach>();
    if (!task)
        throw std::logic_error(std::string(taskName) + " is no reach task");
    return *task;
}

Construction::MultiMission& ReachLevel::mission() {
    auto* missions = Construction::registered<Construction::MissionController>();
    if (!missions || !missions->currentMission)
        throw std::logic_error("no mission runs");
    return *missions->currentMission;
}

std::string ReachLevel::arrowTarget() {
    const gw::SceneObject* target = arrow().targetPos.get();
    return target ? target->name() : std::string();
}

std::vector<std::string> ReachLevel::shownPoints() {
    std::vector<std::string> out;
    for (const WayPoint* p : w->findAll<WayPoint>())
        out.push_back(p->object().name());
    return out;
}

std::vector<std::string> ReachLevel::names(const WayPointList& points) {
    std::vector<std::string> out;
    // A point that has been destroyed keeps its place in the list, so the names after it still
    // line up with the route.
    for (const gw::Ref<WayPoint>& p : points)
        out.push_back(p ? p->object().name() : "<gone>");
    return out;
}

std::vector<int> ReachLevel::ids(const WayPointList& points) {
    std::vector<int> out;
    for (const gw::Ref<WayPoint>& p : points)
        out.push_back(p ? p->id : -1);
    return out;
}

std::string ReachLevel::activeScreen() {
    auto* gui = Construction::registered<Construction::GUIController>();
    const Construction::Screen* screen = gui ? gui->activeScreen.get() : nullptr;
    return screen ? screen->object().name() : std::string();
}

bool ReachLevel::loggedExactly(std::string_view text) const {
    const auto& lines = log.lines();
    // The whole text must match, at any log level.
    return std::any_of(lines.begin(), lines.end(),
                       [&](const gw::LogLine& l) { return l.text == text; });
}

nlohmann::json& ReachLevel::objectJson(nlohmann::json& scene, std::string_view name) {
    if (nlohmann::json* found = findJson(scene["objects"], name))
        return *found;
    throw std::logic_error("the reach level has no object " + std::string(name));
}

nlohmann::json& ReachLevel::fieldsOf(nlohmann::json& scene, std::string_view name) {
    // Reaches the first component alone, so an edit of another one has to go through objectJson. A
    // missing "fields" entry is created by the access.
    return objectJson(scene, name)["components"][0]["fields"];
}

}  // namespace reach_test
