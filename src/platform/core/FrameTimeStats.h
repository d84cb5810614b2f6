// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <vector>

namespace gw {

// Durations of simulation frames and the game time they covered, summed up as the figures a
// player feels: the usual frame, the rare slow one and the worst. Wall time is what the player
// waits; the thread's CPU time leaves out the pauses other processes on the machine cause.
class FrameTimeStats {
public:
    struct Durations {
        double meanMicroseconds = 0.0;
        double medianMicroseconds = 0.0;
        double p99Microseconds = 0.0;  // 99 in 100 frames took no longer
        double maxMicroseconds = 0.0;
    };
    struct Summary {
        std::size_t frames = 0;
        Durations wall;
        Durations cpu;
        double gameSecondsPerWallSecond = 0.0;  // 0 when no wall time was spent
    };

    // Space for a run of this many frames, so that recording never allocates in a frame.
    explicit FrameTimeStats(std::size_t expectedFrames = 1 << 16);

    void record(double wallSeconds, double cpuSeconds, double gameSeconds);
    Summary summary() const;

private:
    std::vector<double> wallSeconds_;
    std::vector<double> cpuSeconds_;
    double totalWallSeconds_ = 0.0;
    double totalGameSeconds_ = 0.0;
};

// Times one frame on the calling thread, in wall time and in that thread's CPU time.
class FrameStopwatch {
public:
    FrameStopwatch();
    double wallSeconds() const;
    double cpuSeconds() const;

private:
    double wallStart_;
    double cpuStart_;
};

}  // namespace gw
