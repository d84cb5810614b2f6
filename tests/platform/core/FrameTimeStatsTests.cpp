// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/core/FrameTimeStats.h"

#include <gtest/gtest.h>

#include <vector>

namespace gw {
namespace {

struct StatsCase {
    const char* what;
    std::vector<double> frameMicroseconds;
    double mean, median, p99, max;
};

TEST(FrameTimeStats, MeanP99AndMaxOfFrameDurations) {
    std::vector<double> hundredWithOneSpike(99, 10.0);
    hundredWithOneSpike.push_back(1000.0);
    std::vector<double> twoHundredWithTwoSpikes(198, 10.0);
    twoHundredWithTwoSpikes.insert(twoHundredWithTwoSpikes.begin() + 50, 500.0);
    twoHundredWithTwoSpikes.push_back(900.0);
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
        for (double us : c.frameMicroseconds)
            stats.record(us * 1e-6, 1.0 / 60.0);
        const FrameTimeStats::Summary s = stats.summary();
        EXPECT_EQ(s.frames, c.frameMicroseconds.size()) << c.what;
        EXPECT_NEAR(s.meanMicroseconds, c.mean, 1e-3) << c.what;
        EXPECT_NEAR(s.medianMicroseconds, c.median, 1e-6) << c.what;
        EXPECT_NEAR(s.p99Microseconds, c.p99, 1e-6) << c.what;
        EXPECT_NEAR(s.maxMicroseconds, c.max, 1e-6) << c.what;
    }
}

TEST(FrameTimeStats, GameTimePerWallSecond) {
    FrameTimeStats stats;
    stats.record(0.002, 1.0 / 60.0);
    stats.record(0.006, 1.0 / 60.0);
    EXPECT_NEAR(stats.summary().gameSecondsPerWallSecond, (2.0 / 60.0) / 0.008, 1e-9)
        << "two 1/60 s frames simulated in 8 ms of wall time";

    FrameTimeStats paused;
    paused.record(0.001, 0.0);
    EXPECT_EQ(paused.summary().gameSecondsPerWallSecond, 0.0) << "a paused game advances no time";
}

TEST(FrameTimeStats, NoFramesGiveZeroes) {
    const FrameTimeStats::Summary s = FrameTimeStats().summary();
    EXPECT_EQ(s.frames, 0u);
    EXPECT_EQ(s.maxMicroseconds, 0.0);
    EXPECT_EQ(s.gameSecondsPerWallSecond, 0.0);
}

}  // namespace
}  // namespace gw
