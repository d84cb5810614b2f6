// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <malloc.h>

#include <cstdio>
#include <iostream>

#include "AuthorCommand.h"
#include "CommandLine.h"
#include "FrameLoops.h"
#include "GameWindow.h"
#include "Session.h"
#include "StartupSteps.h"
#include "app/autoplay/Autopilot.h"
#include "app/autoplay/MissionList.h"
#include "framework/progress/DataController.h"
#include "missions/MissionController.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace {
int printMissions(gw::World& world) {
    const std::vector<MissionEntry> missions = listMissions(world);
    if (missions.empty()) {
        std::cerr << "groundworks: the scene has no missions\n";
        return 1;
    }
    for (const MissionEntry& m : missions) {
        std::printf("%d\t%s\t%s\t%s\n", m.index, m.name.c_str(), m.location.c_str(),
                    m.vehicle.c_str());
    }
    return 0;
}

// Ends the run with the autopilot's verdict, or at the game-time limit. With `keepRunning` (a
// screenshot of a later frame) a victory is reported and the run goes on.
FrameHook autoplayHook(gw::World& world, Autopilot& pilot, float timeLimit, bool keepRunning) {
    return
        [&world, &pilot, timeLimit, keepRunning, reported = false]() mutable -> std::optional<int> {
            switch (pilot.update()) {
                case Autopilot::State::Won:
                    if (!reported)
                        std::printf("victory after %.1f s of game time\n", world.time().time);
                    reported = true;
                    if (keepRunning)
                        return std::nullopt;
                    return 0;
                case Autopilot::State::Failed:
                    std::printf("autoplay failed: %s\n", pilot.failure().c_str());
                    return 1;
                case Autopilot::State::Running:
                    break;
            }
            if (world.time().time > timeLimit) {
                std::printf("autoplay failed: no victory within %.0f s of game time\n", timeLimit);
                return 1;
            }
            return std::nullopt;
        };
}
}  // namespace

int main(int argc, char** argv) {
    StartupSteps steps = StartupSteps::sinceProgramStart(StartupSteps::Clock::now());
    // Every thread allocates from one pool, before any thread starts: a pool per thread (the GL
    // driver's four drawing threads, the loading threads) kept about 9 MB more resident and
    // drew no faster.
    mallopt(M_ARENA_MAX, 1);
    steps.finish("program");
    if (argc > 1 && std::string(argv[1]) == "author")
        return runAuthorCommand(std::vector<std::string>(argv + 2, argv + argc));
    std::string error;
    const auto cl = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!cl) {
        std::cerr << "groundworks: " << error << "\n";
        return 2;
    }
    if (cl->help) {
        std::cout << commandLineHelp();
        return 0;
    }
    gw::Log::setMinimumLevel(cl->logLevel);
    std::unique_ptr<Session> session = Session::start(*cl, argv[0], std::move(steps), error);
    if (!session) {
        std::cerr << "groundworks: " << error << "\n";
        return 1;
    }
    // The window opens, and shows its loading screen, while the first scene's file is read.
    std::unique_ptr<GameWindow> window;
    if (!cl->headless && !cl->listMissions) {
        window = GameWindow::open(*session, *cl, error);
        if (!window) {
            std::cerr << "groundworks: " << error << "\n";
            return 1;
        }
    }
    if (!session->loadStartScene(error)) {
        std::cerr << "groundworks: " << error << "\n";
        return 1;
    }
    gw::World& world = session->world();
    if (cl->listMissions)
        return printMissions(world);
    if (const int mission = session->mission(); mission >= 0) {
        const auto* missions = world.findFirst<Construction::MissionController>();
        const std::size_t count = missions ? missions->missions.size() : 0;
        if (static_cast<std::size_t>(mission) >= count) {
            std::cerr << "groundworks: --mission " << mission << ": the level has " << count
                      << " missions (0 to " << static_cast<int>(count) - 1 << ")\n";
            return 2;
        }
        if (auto* store = world.findFirst<Construction::DataController>())
            store->currentMission = mission;
    }
    // The mission starts while the loading screen is still up, not in the first frame shown.
    world.runFirstFrameStepsAhead();
    session->startupSteps().finish("scene start");
    Autopilot pilot(world);
    const FrameHook hook = cl->autoplay
                               ? autoplayHook(world, pilot, cl->timeLimit, !cl->screenshot.empty())
                               : FrameHook();
    return window ? runWindowed(*session, *window, *cl, hook) : runHeadless(*session, *cl, hook);
}
