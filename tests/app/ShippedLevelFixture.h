// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include "GameComponents.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Display.h"
#include "support/TestWorld.h"

namespace gw::test {

// The shipped "Game" scene with a screen and the player's input, stepped a frame at a time.
class ShippedLevel : public ::testing::Test {
protected:
    void SetUp() override {
        registerGameComponents();
        w->setService(std::make_shared<Display>(glm::vec2(1280, 720)));
        input = &InputSystem::install(w.world(), {1280, 720});
        ASSERT_TRUE(w->loadSceneNow("Game").ok);
        frames(3);
    }
    // Input given between frames counts in the next one, as events do.
    void frame() {
        input->update(TestWorld::frameSeconds);
        w.frame();
        input->beginFrame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }

    TestWorld w;
    InputSystem* input = nullptr;
};

}  // namespace gw::test
