// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

// Notices the frame a mission's end shows: "victory" or "lose" once each time its screen comes
// up. A recording keeps these, and its playback must reach them on the same frames.
class MissionOutcome {
public:
    // Call after each world frame.
    std::optional<std::string> update();

private:
    std::string shown_;
};
