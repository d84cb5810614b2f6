// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/TestLevel.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace missions_test {

namespace {

// Searches only the top level of the scene, not the children. The result refers into the scene, so
// writing to it changes the scene itself.
nlohmann::json& objectNamed(nlohmann::json& scene, std::string_view name) {
    for (nlohmann::json& o : scene["objects"]) {
        if (o["name"] == name)
            return o;
    }
    throw std::logic_error("the test level has no object " + std::string(name));
}

}  // namespace

std::string levelPath() {
    return GW_TEST_FIXTURES "/missions/level.scene.json";
}

std::string menuPath() {
    return GW_TEST_FIXTURES "/missions/menu.scene.json";
}

std::string levelWith(std::string_view missions, int currentMission) {
    // A file that cannot be opened leaves the text empty, and the parse below then throws.
    std::ifstream in(levelPath());
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json scene = nlohmann::json::parse(text.str());
    const nlohmann::json list = nlohmann::json::parse(missions);
    nlohmann::json ids = nlohmann::json::array();
    for (const nlohmann::json& m : list)
        ids.push_back(m["id"]);
    objectNamed(scene, "Missions")["children"] = list;
    // Relies on the mission list belonging to the first component of its object; the ids follow
    // the order of the missions, so currentMission is an index into both.
    objectNamed(scene, "MissionController")["components"][0]["fields"]["missions"] = ids;
    objectNamed(scene, "Data")["components"][0]["fields"]["currentMission"] = currentMission;
    return scene.dump();
}

}  // namespace missions_test
