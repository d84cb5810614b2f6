// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

class Autopilot;

// The set-up task of the mobile crane: in work mode, hold the outriggers' stick down until
// their feet stand on the ground and the task is done.
void setUpOutriggers(Autopilot& pilot);
