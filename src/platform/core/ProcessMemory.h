// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

namespace gw {

// The process's memory as the system counts it for a player: pages held in RAM.
struct ResidentMemory {
    double megabytes = 0.0;      // MB (2^20 bytes, as the system's tools count) resident now
    double peakMegabytes = 0.0;  // MB, the most resident at any moment so far
};

// Nothing where the system does not say (no /proc).
std::optional<ResidentMemory> residentMemory();
// The same figures from the text of a /proc/<pid>/status file; nothing when either line is
// missing or unreadable.
std::optional<ResidentMemory> parseResidentMemory(std::string_view procStatus);

}  // namespace gw
