// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "GameComponents.h"
#include "platform/input/InputSystem.h"
#include "support/TestWorld.h"

namespace gw::test {

// The game's machine prefabs on a yard of their own, worked through the player's input axes.
class PrefabYard : public ::testing::Test {
protected:
    PrefabYard() {
        registerGameComponents();
        input = &InputSystem::install(w.world(), {1280, 720});
    }

    // Holds an axis for `seconds` of game time, then lets it go.
    void hold(const char* axis, float value, float seconds) {
        input->axes().setAxis(axis, value);
        w.run(seconds);
        input->axes().setAxis(axis, 0.0f);
    }
    // A part by its path below a machine's root object. A missing one fails the test and the
    // yard's "Ground" stands in for it, so the test goes on to report the rest.
    Node& node(std::string_view machine, std::string_view path) {
        Node* found = w->findObject(machine)->node().find(path);
        EXPECT_NE(found, nullptr) << machine << "/" << path;
        return found ? *found : w->findObject("Ground")->node();
    }

    TestWorld w;
    InputSystem* input = nullptr;
};

}  // namespace gw::test
