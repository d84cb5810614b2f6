// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

class Autopilot;

namespace Construction {
class TaskWelding;
}

// The welding task: drive slowly until the welding head is over the zone at the joint, stop,
// and in work mode hold the head down in the zone until the weld is done.
void weldJoint(Autopilot& pilot, Construction::TaskWelding& task);
