// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/LevelTest.h"

#include <algorithm>

#include "framework/progress/DataController.h"
#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"

namespace missions_test {

// Loads a test level and lets tests look into the running mission. SetUp registers the component
// types, which must precede a load because the scene data names them, and empties the journal
// shared between tests. After start(), the accessors look up the registered controllers afresh on
// each call, so they stay right when a test loads a second level.
void LevelTest::SetUp() {
    registerAll();
    journal().clear();
}

void LevelTest::start(std::string_view missions, int currentMission) {
    // A store kept from an earlier load outlives the level's own one, as after the menu.
    if (auto* kept = Construction::DataController::Instance())
        kept->currentMission = currentMission;
    w.load(levelWith(missions, currentMission));
    w.frame();
}

// Null when no mission controller is registered or when no mission is current.
Construction::MultiMission* LevelTest::running() {
    auto* missions = Construction::registered<Construction::MissionController>();
    return missions ? missions->currentMission.get() : nullptr;
}

// Throws instead of returning null, so a misspelt or inactive task fails the test with its name.
Construction::Task& LevelTest::task(std::string_view objectName) {
    gw::SceneObject* o = w->findObject(objectName);
    Construction::Task* t = o ? o->getComponent<Construction::Task>() : nullptr;
    if (!t)
        throw std::logic_error("no active task object " + std::string(objectName));
    return *t;
}

std::string LevelTest::activeScreen() {
    auto* gui = Construction::registered<Construction::GUIController>();
    Construction::Screen* screen = gui ? gui->activeScreen.get() : nullptr;
    return screen ? screen->object().name() : std::string();
}

// An entry that matches several prefixes is still listed once.
std::vector<std::string> LevelTest::journalOf(
    std::initializer_list<std::string_view> prefixes) const {
    std::vector<std::string> out;
    for (const std::string& entry : journal()) {
        if (std::any_of(prefixes.begin(), prefixes.end(),
                        [&](std::string_view p) { return entry.starts_with(p); }))
            out.push_back(entry);
    }
    return out;
}

// Compares the whole line, whereas the log's contains also accepts part of one.
bool LevelTest::loggedExactly(std::string_view text) const {
    const auto& lines = log.lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const gw::LogLine& l) { return l.text == text; });
}

}  // namespace missions_test
