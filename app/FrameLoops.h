// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "CommandLine.h"
#include "GameWindow.h"
#include "Session.h"

#include <functional>
#include <optional>

// Runs once a frame after input and before the world's frame; an exit code ends the run.
using FrameHook = std::function<std::optional<int>()>;

// Plays the session in the window until it is closed (or for --frames frames); exit code.
int runWindowed(Session& session, GameWindow& game, const CommandLine& cl, const FrameHook& hook);
// Steps the session at a fixed frame time without a window; exit code.
int runHeadless(Session& session, const CommandLine& cl, const FrameHook& hook);
