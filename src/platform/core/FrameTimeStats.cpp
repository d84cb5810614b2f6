// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/core/FrameTimeStats.h"

#include <time.h>

#include <algorithm>
#include <numeric>

namespace gw {
namespace {

double clockSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Needs at least one duration, since it divides by the count and reads the last element; summary()
// returns early when there is none. Sorts a copy, so the recorded order stays.
FrameTimeStats::Durations summarise(const std::vector<double>& seconds) {
    FrameTimeStats::Durations d;
    std::vector<double> sorted = seconds;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t frames = sorted.size();
    // Nearest rank: the smallest duration that at least 99 % of the frames do not exceed.
    const std::size_t rank = (99 * frames + 99) / 100;
    constexpr double kMicro = 1e6;
    d.meanMicroseconds =
        std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(frames) * kMicro;
    // With an even count this takes the lower of the two middle values: element 1 of 4.
    d.medianMicroseconds = sorted[(frames - 1) / 2] * kMicro;
    d.p99Microseconds = sorted[rank - 1] * kMicro;
    d.maxMicroseconds = sorted.back() * kMicro;
    return d;
}

}  // namespace

FrameTimeStats::FrameTimeStats(std::size_t expectedFrames) {
    // Room is set aside up front so that recording the expected number of frames does not
    // reallocate in the middle of a measurement.
    wallSeconds_.reserve(expectedFrames);
    cpuSeconds_.reserve(expectedFrames);
}

void FrameTimeStats::record(double wallSeconds, double cpuSeconds, double gameSeconds) {
    wallSeconds_.push_back(wallSeconds);
    cpuSeconds_.push_back(cpuSeconds);
    totalWallSeconds_ += wallSeconds;
    totalGameSeconds_ += gameSeconds;
}

FrameTimeStats::Summary FrameTimeStats::summary() const {
    Summary s;
    s.frames = wallSeconds_.size();
    if (s.frames == 0)
        return s;
    s.wall = summarise(wallSeconds_);
    s.cpu = summarise(cpuSeconds_);
    // Above 1 when the game ran faster than real time: 10 game seconds in 5 wall seconds give 2.
    // Left at its default when no time was measured.
    if (totalWallSeconds_ > 0.0)
        s.gameSecondsPerWallSecond = totalGameSeconds_ / totalWallSeconds_;
    return s;
}

FrameStopwatch::FrameStopwatch()
    : wallStart_(clockSeconds(CLOCK_MONOTONIC)), cpuStart_(clockSeconds(CLOCK_THREAD_CPUTIME_ID)) {}

double FrameStopwatch::wallSeconds() const {
    return clockSeconds(CLOCK_MONOTONIC) - wallStart_;
}

double FrameStopwatch::cpuSeconds() const {
    // This clock counts the calling thread's CPU time only, so read it on the thread that built
    // the stopwatch. Time spent sleeping shows in wallSeconds() but not here.
    return clockSeconds(CLOCK_THREAD_CPUTIME_ID) - cpuStart_;
}

}  // namespace gw
