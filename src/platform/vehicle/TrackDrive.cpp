// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/vehicle/TrackDrive.h"

#include <algorithm>
#include <cmath>

namespace gw {
namespace {

constexpr float kTurnOnlyAbove = 0.8f;  // |horizontal| from which there is no travel
constexpr float kTurnRate = 40.0f;      // degrees/s at full horizontal and modificator 1

}  // namespace

TrackDriveCommand trackDriveCommand(const TrackDriveInput& input) {
    const float v = input.vertical;
    const float h = input.horizontal;
    const bool mostlyStraight = std::abs(h) < kTurnOnlyAbove;

    TrackDriveCommand command;
    command.throttle = v > 0.0f && mostlyStraight && !input.shiftingGear ? v : 0.0f;
    command.brake = v < 0.0f && mostlyStraight ? -v : 0.0f;
    command.handbrake = v == 0.0f && h == 0.0f;
    if (input.boostControl)
        command.boost = std::clamp(2.0f * *input.boostControl, 1.0f, 2.5f);
    command.turnDegrees = kTurnRate * h * input.rotationModificator * input.dt;
    return command;
}

}  // namespace gw
