// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include "GameComponents.h"
#include "framework/menus/MenuComponents.h"
#include "platform/core/Application.h"
#include "support/TestWorld.h"

namespace gw::test {

// A test world that knows the menu classes, sees release-build behaviour, reads assets from the
// test fixtures and has the fixture "Menu" and "Game" scenes in its catalog.
class MenuFixture : public ::testing::Test {
protected:
    void SetUp() override {
        registerGameComponents();
        registerMenuComponents();
        developmentBuild_ = Application::isDevelopmentBuild();
        Application::setDevelopmentBuild(false);
        w->catalog().setAssetsDirectory(GW_TEST_FIXTURES);
        w->catalog().addScene("Menu", GW_TEST_FIXTURES "/menus/menu.scene.json");
        w->catalog().addScene("Game", GW_TEST_FIXTURES "/menus/game.scene.json");
    }
    void TearDown() override { Application::setDevelopmentBuild(developmentBuild_); }

    // Opens a scene with "UNLOCKED_LEVEL" already stored and runs its first frame.
    void openWithProgress(const char* scene, int unlockedLevel) {
        w->settings().setInt("UNLOCKED_LEVEL", unlockedLevel);
        LoadResult r = w->loadSceneNow(scene);
        ASSERT_TRUE(r.ok) << r.error;
        w.frame();
    }

    TestWorld w;

private:
    bool developmentBuild_ = true;
};

}  // namespace gw::test
