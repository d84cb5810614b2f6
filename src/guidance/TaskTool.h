// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace gw {
class SceneObject;
}

namespace Construction {
class Task;
}

// The part of the player's machine that does a task's work: the pump's hose end, or the part
// tagged as the task's zone expects (the mixer's chute, a drill, a hook, a welder). Null when the
// task has no tool, or the machine carries none: then the machine itself is what is aimed.
gw::SceneObject* toolOf(const Construction::Task& task, gw::SceneObject& machine);
