// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "app/autoplay/DigAndLoad.h"

// What an operator does with the slew stick and the two levers of the quarry excavator, whose
// stick slides out of a sleeve slanted down to the front: out into the heap for a bucket of
// stone, back in till the bucket hangs over the truck's bed, round to it, tip, and back.
class LoadFromTheFace {
public:
    // `view.tower` is the tower's position and `view.bucket` the bucket's; the command's boom
    // stays 0 (the machine has none).
    ExcavatorCommand update(const ExcavatorView& view, float seconds);

private:
    enum class Phase { Aim, Dig, Lift, Swing, Dump, Return };
    void enter(Phase phase);

    Phase phase_ = Phase::Aim;
    float inPhase_ = 0.0f;  // s since the phase began
};
