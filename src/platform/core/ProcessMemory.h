// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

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

// Unmaps the pages of the program's and its libraries' code and lets the code map itself back
// in where it runs; MB of code address range let go. Loading a large library touches its code
// far and wide (static constructors) and the system maps every touch in with its neighbours, so
// most of what a start leaves mapped never runs again. Code that runs again comes back from the
// file cache, not the disk. Pages written since they were mapped are kept.
double releaseIdleCodePages();

// A range of code mapped from a file, as /proc/<pid>/smaps lists it.
struct CodeRange {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    double residentKilobytes = 0.0;
};
// The ranges of `smaps` that can be unmapped and mapped again without a change: read-only,
// executable, private mappings of a file with no page written to (the dynamic loader writes to
// a library's code only while relocating it, and then the written pages are private copies).
std::vector<CodeRange> releasableCodeRanges(std::string_view smaps);

}  // namespace gw
