// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "missions/tasks/TaskDrill.h"
#include "platform/core/Ref.h"

class Autopilot;

// Drills a pile as an operator would: with the drill out of the ground, drive onto the site's
// stand (or else up until the pile lies within the drill's reach), slew the drill over the pile
// in work mode, then lower the drill with its casing tube following until the pile is drilled.
class DrillPiles {
public:
    void update(Autopilot& pilot, Construction::TaskDrill& task);

private:
    enum class Phase { Raise, Approach, Aim, Drill };

    Phase phase_ = Phase::Raise;
    gw::Ref<Construction::TaskDrill> task_;
};
