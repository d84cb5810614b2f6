// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/replay/Replay.h"

namespace gw {

// Reads a replay written by ReplayWriter. A file that is not one, is cut off, is damaged or
// holds a value no run can have gives nothing, and `error` names the file, the line and what
// is wrong with it.
std::optional<Replay> readReplay(std::string_view text, std::string_view fileName,
                                 std::string& error);
std::optional<Replay> readReplayFile(const std::string& path, std::string& error);

// The largest replay file read, bytes: hours of play, far below what would exhaust memory.
inline constexpr std::size_t maxReplayFileBytes = 256u << 20;

}  // namespace gw
