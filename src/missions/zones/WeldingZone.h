// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "missions/zones/TimedWorkZone.h"

namespace Construction {

// A joint welded with the welding machine: the zone's own `needTimeToWeld` counts the seconds.
class WeldingZone : public TimedWorkZone {
public:
    using Base = TimedWorkZone;
    static void describe(gw::TypeBuilder<WeldingZone>& t);

    std::string ObjectTag = "Welder";
    bool isWelding = false;
    bool timeToWeld = true;       // no timed step is running
    float needTimeToWeld = 0.0f;  // s of welding still needed

protected:
    const std::string& toolTag() const override { return ObjectTag; }
    bool& working() override { return isWelding; }
    bool& readyForStep() override { return timeToWeld; }
    Task* zoneTask() const override;
    float* secondsLeft(Task&) override { return &needTimeToWeld; }
    void onDone(Task&) override {}
};

}  // namespace Construction
