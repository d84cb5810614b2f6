// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "missions/tasks/TaskFillConcrete.h"

class Autopilot;

// Pours a slab's zones with the concrete pump as an operator would: park on the pump's stand,
// unfold the boom into its working pose, lower the hose, start the spray and swing the hose end
// over one unpoured zone after another, reaching in and out with the first boom segment.
class PourSlab {
public:
    void update(Autopilot& pilot, Construction::TaskFillConcrete& task);

private:
    enum class Phase { Park, Unfold, Pour };

    Phase phase_ = Phase::Park;
};
