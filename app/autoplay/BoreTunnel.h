// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "app/autoplay/DriveToPoint.h"

namespace gw {
class World;
}

namespace Construction {
class TaskBoring;
}

// What an operator does to bore a tunnel: in work mode, hold the bore lever and drive the
// cutter into each section still to bore, one after the other, then let go and stand.
class BoreTunnel {
public:
    // One frame; `inWorkMode` says whether the work screen shows and taps the mode button
    // till it does.
    void update(gw::World& world, const Construction::TaskBoring& task,
                const std::function<bool()>& inWorkMode);

private:
    DriveToPoint driver_;
};
