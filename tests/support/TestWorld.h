// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/PlatformComponents.h"
#include "platform/core/Log.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/World.h"

namespace gw::test {

// A headless world stepped at a fixed frame time, with its settings in a fresh temporary file
// and the project's assets folder as its catalog.
class TestWorld {
public:
    static constexpr float frameSeconds = 1.0f / 60.0f;

    TestWorld() : TestWorld(freshSettingsPath()) {}
    explicit TestWorld(const std::string& settingsPath)
        : settingsPath_(settingsPath), world_(makeWorld(settingsPath)) {}

    World& world() { return *world_; }
    World* operator->() { return world_.get(); }
    const std::string& settingsPath() const { return settingsPath_; }

    SceneObject& spawn(std::string name = "Object") {
        return world_->createObject(std::move(name));
    }
    // Loads scene JSON; fails the test with the loader's message if it does not load.
    void load(std::string_view json, std::string_view source = "test.json") {
        LoadResult r = world_->loadSceneFromText(json, source);
        ASSERT_TRUE(r.ok) << r.error;
    }
    void frame(float seconds = frameSeconds) { world_->frame(seconds); }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            world_->frame(frameSeconds);
    }
    void run(float seconds) { world_->run(seconds, frameSeconds); }
    // The program quits and starts again on the same settings file: this world is gone before
    // the next one reads the file.
    void restart() {
        world_.reset();
        world_ = makeWorld(settingsPath_);
    }

    static std::string freshSettingsPath() {
        static int counter = 0;
        const auto dir =
            std::filesystem::temp_directory_path() /
            ("gw-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A folder left by an earlier run with the same process id would leak its settings in.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return (dir / "settings.json").string();
    }

private:
    static std::unique_ptr<World> makeWorld(const std::string& settingsPath) {
        registerPlatformComponents();
        // The project's layer names, as the game has them.
        static const bool projectRead = loadProjectSettings(GW_ASSETS_DIR "/project.json").ok;
        (void)projectRead;
        auto world = std::make_unique<World>(std::make_shared<Settings>(settingsPath));
        world->catalog().setAssetsDirectory(GW_ASSETS_DIR);
        world->catalog().scanScenes();
        return world;
    }

    std::string settingsPath_;
    std::unique_ptr<World> world_;
};

}  // namespace gw::test
