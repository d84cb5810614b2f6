// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <vector>

namespace gw {

// Wall-clock durations of simulation frames and the game time they covered, summed up as the
// figures a player feels: the usual frame, the rare slow one and the worst.
class FrameTimeStats {
public:
    struct Summary {
        std::size_t frames = 0;
        double meanMicroseconds = 0.0;
        double medianMicroseconds = 0.0;
        double p99Microseconds = 0.0;  // 99 in 100 frames took no longer
        double maxMicroseconds = 0.0;
        double gameSecondsPerWallSecond = 0.0;  // 0 when no wall time was spent
    };

    // Space for a run of this many frames, so that recording never allocates in a frame.
    explicit FrameTimeStats(std::size_t expectedFrames = 1 << 16);

    void record(double wallSeconds, double gameSeconds);
    Summary summary() const;

private:
    std::vector<double> wallSeconds_;
    double totalWallSeconds_ = 0.0;
    double totalGameSeconds_ = 0.0;
};

}  // namespace gw
