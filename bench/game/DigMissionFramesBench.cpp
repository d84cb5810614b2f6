// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// Simulation frames of the shipped level's dig mission, played by the autopilot, with every
// machine of the level switched on as well (the game itself runs only the mission's one). The
// target is no frame above 0.5 ms; the slowest and the mean frame are printed as counters.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "GameComponents.h"
#include "app/autoplay/Autopilot.h"
#include "framework/progress/DataController.h"
#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenControl.h"
#include "missions/MissionController.h"
#include "platform/PlatformComponents.h"
#include "platform/core/Log.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/Settings.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Display.h"
#include "vehicles/PlayerController.h"

namespace {

constexpr int kDigMission = 4;  // "Dig and load": the excavator fills the lorry in the pit
constexpr float kFrameSeconds = 1.0f / 60.0f;

class Level {
public:
    Level() {
        gw::registerPlatformComponents();
        registerGameComponents();
        (void)gw::loadProjectSettings(GW_ASSETS_DIR "/project.json");
        const auto dir =
            std::filesystem::temp_directory_path() / ("gw-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        world_ = std::make_unique<gw::World>(
            std::make_shared<gw::Settings>((dir / "settings.json").string()));
        world_->catalog().setAssetsDirectory(GW_ASSETS_DIR);
        world_->catalog().scanScenes();
        world_->setService(std::make_shared<gw::Display>(glm::vec2(1280, 720)));
        input_ = &gw::InputSystem::install(*world_, {1280, 720});
        pilot_ = std::make_unique<Autopilot>(*world_);
    }

    // False when the level has no such mission or it never reaches its control screen.
    bool start(int mission) {
        if (!world_->loadSceneNow("Game").ok)
            return false;
        if (auto* store = world_->findFirst<Construction::DataController>())
            store->currentMission = mission;
        frame();
        auto* missions = Construction::registered<Construction::MissionController>();
        if (!missions || mission >= static_cast<int>(missions->missions.size()))
            return false;
        for (int i = 0; i < 600 && !onControlScreen(); ++i)
            frame();
        if (auto* player = Construction::registered<Construction::PlayerController>()) {
            for (const auto& car : player->cars) {
                if (car)
                    car->object().setActive(true);
            }
        }
        return onControlScreen();
    }

    void frame() {
        input_->update(kFrameSeconds);
        pilot_->update();
        world_->frame(kFrameSeconds);
        input_->beginFrame();
    }

private:
    static bool onControlScreen() {
        auto* gui = Construction::registered<Construction::GUIController>();
        return gui && dynamic_cast<Construction::ScreenControl*>(gui->activeScreen.get());
    }

    std::unique_ptr<gw::World> world_;
    gw::InputSystem* input_ = nullptr;
    std::unique_ptr<Autopilot> pilot_;
};

void digMissionFrames(benchmark::State& state) {
    gw::Log::setMinimumLevel(gw::LogLevel::Error);
    Level level;
    if (!level.start(kDigMission)) {
        state.SkipWithError("the level has no dig mission to play");
        return;
    }
    double slowest = 0.0;
    double total = 0.0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        level.frame();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                .count();
        slowest = std::max(slowest, ms);
        total += ms;
        ++frames;
    }
    state.counters["slowest_ms"] = slowest;
    state.counters["mean_ms"] = frames ? total / static_cast<double>(frames) : 0.0;
}

}  // namespace

// Twenty seconds of play: digging, slewing and dumping with every machine standing by.
BENCHMARK(digMissionFrames)->Iterations(20 * 60)->Unit(benchmark::kMillisecond);
