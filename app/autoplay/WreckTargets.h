// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "missions/zones/Destroyble.h"
#include "platform/core/Ref.h"

class Autopilot;

namespace Construction {
class TaskDestroy;
}

// Works the wrecking-ball crane through its slew stick: the tower is swung towards the standing
// target nearest the boom's heading, and on through it, so the ball trailing on its rope
// strikes it.
class WreckTargets {
public:
    void swing(Autopilot& pilot, Construction::TaskDestroy& task);

private:
    gw::Ref<Construction::Destroyble> target_;  // the ruin the ball swings at
    float direction_ = 1.0f;                    // the tower's swing, 1 clockwise
};
