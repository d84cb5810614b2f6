// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

class Autopilot;

namespace Construction {
class TaskPlace;
}

// The place task on either crane: with the hook up, slew and reach until the rope's top is over
// the load's hook point (then over the place zone), let the swing settle, and lower the hook
// until the zone below takes it.
void liftWithCrane(Autopilot& pilot, Construction::TaskPlace& task);
