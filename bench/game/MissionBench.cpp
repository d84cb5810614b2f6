// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// Every mission of the level played by the autopilot, headless: the simulation frame's (logic
// and physics) mean, p99 and worst duration over the run, and game seconds per wall second, as
// `--stats` times them (the autopilot's own thinking stands in for the player and is left out).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "GameWorld.h"
#include "app/autoplay/MissionList.h"
#include "platform/core/FrameTimeStats.h"
#include "platform/core/Log.h"

namespace {

// Four minutes of game time at most per mission: the longest autoplay win takes a good three.
constexpr int kMaxFrames = 60 * 240;

void playMission(benchmark::State& state, int mission) {
    for (auto _ : state) {
        state.PauseTiming();
        std::string error;
        std::unique_ptr<bench::GameWorld> game = bench::GameWorld::start(mission, error);
        if (!game) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.ResumeTiming();
        gw::FrameTimeStats stats(kMaxFrames);
        Autopilot::State play = Autopilot::State::Running;
        for (int i = 0; i < kMaxFrames; ++i) {
            play = game->playerMoves();
            if (play != Autopilot::State::Running)
                break;
            const double before = game->world().time().time;
            const gw::FrameStopwatch stopwatch;
            game->step();
            stats.record(stopwatch.wallSeconds(), stopwatch.cpuSeconds(),
                         game->world().time().time - before);
        }
        const gw::FrameTimeStats::Summary s = stats.summary();
        state.counters["won"] = play == Autopilot::State::Won ? 1.0 : 0.0;
        state.counters["frames"] = static_cast<double>(s.frames);
        state.counters["mean_us"] = s.wall.meanMicroseconds;
        state.counters["median_us"] = s.wall.medianMicroseconds;
        state.counters["p99_us"] = s.wall.p99Microseconds;
        state.counters["max_us"] = s.wall.maxMicroseconds;
        state.counters["cpu_mean_us"] = s.cpu.meanMicroseconds;
        state.counters["cpu_median_us"] = s.cpu.medianMicroseconds;
        state.counters["cpu_p99_us"] = s.cpu.p99Microseconds;
        state.counters["cpu_max_us"] = s.cpu.maxMicroseconds;
        state.counters["game_s_per_s"] = s.gameSecondsPerWallSecond;
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}

}  // namespace

int main(int argc, char** argv) {
    gw::Log::setMinimumLevel(gw::LogLevel::Error);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::string error;
    std::vector<MissionEntry> missions;
    if (std::unique_ptr<bench::GameWorld> game = bench::GameWorld::start(0, error)) {
        missions = listMissions(game->world());
    } else {
        std::fprintf(stderr, "cannot load the level: %s\n", error.c_str());
        return 1;
    }
    for (const MissionEntry& m : missions) {
        benchmark::RegisterBenchmark(("mission/" + std::to_string(m.index) + "/" + m.name).c_str(),
                                     playMission, m.index)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
