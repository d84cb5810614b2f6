// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/core/FrameTimeStats.h"

#include <algorithm>

namespace gw {

FrameTimeStats::FrameTimeStats(std::size_t expectedFrames) {
    wallSeconds_.reserve(expectedFrames);
}

void FrameTimeStats::record(double wallSeconds, double gameSeconds) {
    wallSeconds_.push_back(wallSeconds);
    totalWallSeconds_ += wallSeconds;
    totalGameSeconds_ += gameSeconds;
}

FrameTimeStats::Summary FrameTimeStats::summary() const {
    Summary s;
    s.frames = wallSeconds_.size();
    if (s.frames == 0)
        return s;
    std::vector<double> sorted = wallSeconds_;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank: the smallest duration that at least 99 % of the frames do not exceed.
    const std::size_t rank = (99 * s.frames + 99) / 100;
    constexpr double kMicro = 1e6;
    s.meanMicroseconds = totalWallSeconds_ / static_cast<double>(s.frames) * kMicro;
    s.medianMicroseconds = sorted[(s.frames - 1) / 2] * kMicro;
    s.p99Microseconds = sorted[rank - 1] * kMicro;
    s.maxMicroseconds = sorted.back() * kMicro;
    if (totalWallSeconds_ > 0.0)
        s.gameSecondsPerWallSecond = totalGameSeconds_ / totalWallSeconds_;
    return s;
}

}  // namespace gw
