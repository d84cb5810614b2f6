// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "missions/tasks/TaskFillHole.h"
#include "platform/core/Ref.h"

class Autopilot;

// Fills a hole with the mixer as a driver would: chute up, drive past the hole until the
// chute's joint stands just beyond it, stop, swing the chute round over the hole and tip it
// down until the hole is full.
class FillHoles {
public:
    void update(Autopilot& pilot, Construction::TaskFillHole& task);

private:
    enum class Phase { Approach, Stop, Pour };

    Phase phase_ = Phase::Approach;
    glm::vec2 heading_{0.0f};  // the way the mixer drives past the hole
    gw::Ref<Construction::TaskFillHole> task_;
};
