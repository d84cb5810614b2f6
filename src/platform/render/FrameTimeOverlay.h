// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include "platform/scene/UiDrawList.h"

namespace gw {

// Frame time and frames per second in the top-left corner, averaged over half a second so the
// figures can be read. Shown by development builds only.
class FrameTimeOverlay {
public:
    using Clock = std::chrono::steady_clock;

    // Called once per shown frame.
    void frameShown(Clock::time_point now);
    // The panel to draw over the frame, once a first average exists.
    UiDrawList elements() const;

private:
    static constexpr double kAveragePeriod = 0.5;  // (s)

    bool started_ = false;
    Clock::time_point periodStart_;
    int framesInPeriod_ = 0;
    double averageMs_ = 0.0;
};

}  // namespace gw
