// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/core/FrameTimeStats.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace gw {
namespace {

// Feeds known frame durations to FrameTimeStats and compares the summary with figures worked out
// by hand. Each case gives its durations and results in microseconds, while record() takes
// seconds: wall time, CPU time, then game time. Further tests cover the stopwatch that measures
// both clocks, the ratio of game time to wall time, and the summary of no frames at all.
struct StatsCase {
    const char* what;
    std::vector<double> frameMicroseconds;
    double mean, median, p99, max;
};

TEST(FrameTimeStats, MeanP99AndMaxOfFrameDurations) {
    // The sum is 99 * 10 + 1000 = 1990, so the mean is 19.9. The 99th of the 100 sorted values is
    // still 10, which keeps the spike out of p99.
    std::vector<double> hundredWithOneSpike(99, 10.0);
    hundredWithOneSpike.push_back(1000.0);
    std::vector<double> twoHundredWithTwoSpikes(198, 10.0);
    // One spike goes into the middle, so a summary that relied on the order of recording would get
    // the percentiles wrong.
    twoHundredWithTwoSpikes.insert(twoHundredWithTwoSpikes.begin() + 50, 500.0);
    twoHundredWithTwoSpikes.push_back(900.0);
    // For 101 frames, 0.99 * 101 = 99.99 rounds up to the 100th sorted value, which is the 300.
    // The mean is 1990 / 101 = 19.70297.
    std::vector<double> hundredAndOneWithTwoSpikes(99, 10.0);
    hundredAndOneWithTwoSpikes.push_back(300.0);
    hundredAndOneWithTwoSpikes.push_back(700.0);
    const StatsCase cases[] = {
        // what, frame durations (us), mean, median, p99, max
        {"one frame", {40.0}, 40.0, 40.0, 40.0, 40.0},
        {"one spike in 100 frames is above p99", hundredWithOneSpike, 19.9, 10.0, 10.0, 1000.0},
        {"two spikes in 200 frames, in any order", twoHundredWithTwoSpikes, 16.9, 10.0, 10.0,
         900.0},
        {"the 100th of 101 sorted frames is p99", hundredAndOneWithTwoSpikes, 19.70297, 10.0, 300.0,
         700.0},
        {"the lower middle of an even count", {5.0, 1.0, 4.0, 2.0}, 3.0, 2.0, 5.0, 5.0},
    };
    for (const StatsCase& c : cases) {
        FrameTimeStats stats;
        // The CPU time is a quarter of the wall time: each column is summed up on its own.
        for (double us : c.frameMicroseconds)
            stats.record(us * 1e-6, us * 0.25e-6, 1.0 / 60.0);
        const FrameTimeStats::Summary s = stats.summary();
        EXPECT_EQ(s.frames, c.frameMicroseconds.size()) << c.what;
        const struct {
            const char* clock;
            const FrameTimeStats::Durations& figures;
            double scale;
        } clocks[] = {{"wall", s.wall, 1.0}, {"cpu", s.cpu, 0.25}};
        for (const auto& k : clocks) {
            // The mean gets a wider tolerance than the other figures because the expected 19.70297
            // is itself rounded.
            EXPECT_NEAR(k.figures.meanMicroseconds, c.mean * k.scale, 1e-3) << c.what << k.clock;
            EXPECT_NEAR(k.figures.medianMicroseconds, c.median * k.scale, 1e-6)
                << c.what << k.clock;
            EXPECT_NEAR(k.figures.p99Microseconds, c.p99 * k.scale, 1e-6) << c.what << k.clock;
            EXPECT_NEAR(k.figures.maxMicroseconds, c.max * k.scale, 1e-6) << c.what << k.clock;
        }
    }
}

TEST(FrameTimeStats, TheCpuClockLeavesOutTimeSpentWaiting) {
    const FrameStopwatch stopwatch;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // sleep_for() waits at least the time asked for, so the lower bound holds even on a busy
    // machine.
    EXPECT_GE(stopwatch.wallSeconds(), 0.02);
    EXPECT_LT(stopwatch.cpuSeconds(), 0.01) << "a sleeping thread spends no CPU time";
}

TEST(FrameTimeStats, GameTimePerWallSecond) {
    FrameTimeStats stats;
    stats.record(0.002, 0.001, 1.0 / 60.0);
    stats.record(0.006, 0.001, 1.0 / 60.0);
    // The expected ratio is the sum of game time over the sum of wall time, about 4.17, and not
    // the average of the two frames' own ratios.
    EXPECT_NEAR(stats.summary().gameSecondsPerWallSecond, (2.0 / 60.0) / 0.008, 1e-9)
        << "two 1/60 s frames simulated in 8 ms of wall time";

    FrameTimeStats paused;
    paused.record(0.001, 0.001, 0.0);
    EXPECT_EQ(paused.summary().gameSecondsPerWallSecond, 0.0) << "a paused game advances no time";
}

TEST(FrameTimeStats, NoFramesGiveZeroes) {
    const FrameTimeStats::Summary s = FrameTimeStats().summary();
    EXPECT_EQ(s.frames, 0u);
    EXPECT_EQ(s.wall.maxMicroseconds, 0.0);
    EXPECT_EQ(s.cpu.maxMicroseconds, 0.0);
    // With no frames the ratio would be 0 / 0, so zero has to be given explicitly to avoid a NaN.
    EXPECT_EQ(s.gameSecondsPerWallSecond, 0.0);
}

}  // namespace
}  // namespace gw
