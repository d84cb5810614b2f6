// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "missions/zones/TimedWorkZone.h"

namespace Construction {

// A hole filled by pouring into it: the hole's `freeSpaceInZone` counts the seconds.
class FillHoleZone : public TimedWorkZone {
public:
    using Base = TimedWorkZone;
    static void describe(gw::TypeBuilder<FillHoleZone>& t);

    std::string tag = "Drainer";  // the pouring object
    bool isFilling = false;
    bool timeToFill = true;  // no timed step is running

protected:
    const std::string& toolTag() const override { return tag; }
    bool& working() override { return isFilling; }
    bool& readyForStep() override { return timeToFill; }
    Task* zoneTask() const override;
    float* secondsLeft(Task& task) override;
    void onDone(Task& task) override;
};

}  // namespace Construction
