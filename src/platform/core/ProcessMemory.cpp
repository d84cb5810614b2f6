// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "ProcessMemory.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <string>

namespace gw {

namespace {
// Reads the process's status text from /proc and picks two figures out of it, converting them to
// megabytes. A file that cannot be opened reads as empty text, in which no field is found, so the
// result is nothing without a separate check.
std::string readWhole(const char* path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The number after "Name:" in a line that starts with it; nothing when there is no such line
// or no number.
std::optional<double> fieldOf(std::string_view text, std::string_view name) {
    for (std::size_t at = 0; (at = text.find(name, at)) != std::string_view::npos;) {
        const bool startsLine = at == 0 || text[at - 1] == '\n';
        at += name.size();
        // The colon check rejects longer names that merely begin with this one; `at` has already
        // moved past the match, so the search goes on.
        if (!startsLine || at >= text.size() || text[at] != ':')
            continue;
        const std::size_t digits = text.find_first_not_of(" \t", at + 1);
        if (digits == std::string_view::npos)
            return std::nullopt;
        unsigned long long value = 0;
        // from_chars does not skip blanks itself, and stops at the first non-digit, which leaves
        // out the unit.
        const auto [end, ec] =
            std::from_chars(text.data() + digits, text.data() + text.size(), value);
        if (ec != std::errc())
            return std::nullopt;
        return static_cast<double>(value);
    }
    return std::nullopt;
}
}  // namespace

std::optional<ResidentMemory> parseResidentMemory(std::string_view procStatus) {
    const std::optional<double> now = fieldOf(procStatus, "VmRSS");
    const std::optional<double> peak = fieldOf(procStatus, "VmHWM");
    if (!now || !peak)
        return std::nullopt;
    // The kernel gives these in kB: 51200 becomes 50.0 MB.
    return ResidentMemory{*now / 1024.0, *peak / 1024.0};
}

std::optional<ResidentMemory> residentMemory() {
    return parseResidentMemory(readWhole("/proc/self/status"));
}

}  // namespace gw
