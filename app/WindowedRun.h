// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "CommandLine.h"
#include "Session.h"

// Plays the session in a window until it is closed (or for --frames frames); exit code.
int runWindowed(Session& session, const CommandLine& cl);
// Steps the session at a fixed frame time without a window; exit code.
int runHeadless(Session& session, const CommandLine& cl);
