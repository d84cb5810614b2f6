// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "ProcessMemory.h"

#include <sys/mman.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <string>

namespace gw {

namespace {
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
        if (!startsLine || at >= text.size() || text[at] != ':')
            continue;
        const std::size_t digits = text.find_first_not_of(" \t", at + 1);
        if (digits == std::string_view::npos)
            return std::nullopt;
        unsigned long long value = 0;
        const auto [end, ec] =
            std::from_chars(text.data() + digits, text.data() + text.size(), value);
        if (ec != std::errc())
            return std::nullopt;
        return static_cast<double>(value);
    }
    return std::nullopt;
}

std::string_view nextLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return line;
}

// "start-end perms offset device inode path": the range and the rest, when `line` is a
// mapping's first line.
struct MappingHead {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    std::string_view perms;
    std::string_view path;
};

std::optional<MappingHead> mappingHead(std::string_view line) {
    MappingHead head;
    const char* last = line.data() + line.size();
    auto [dash, ec] = std::from_chars(line.data(), last, head.start, 16);
    if (ec != std::errc() || dash == last || *dash != '-')
        return std::nullopt;
    auto [space, ec2] = std::from_chars(dash + 1, last, head.end, 16);
    if (ec2 != std::errc() || space == last || *space != ' ')
        return std::nullopt;
    std::string_view rest(space + 1, static_cast<std::size_t>(last - space - 1));
    head.perms = rest.substr(0, rest.find(' '));
    // The offset, device and inode come before the path.
    for (int field = 0; field < 4 && !rest.empty(); ++field) {
        rest.remove_prefix(std::min(rest.find(' '), rest.size()));
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    }
    head.path = rest;
    return head;
}
}  // namespace

std::optional<ResidentMemory> parseResidentMemory(std::string_view procStatus) {
    const std::optional<double> now = fieldOf(procStatus, "VmRSS");
    const std::optional<double> peak = fieldOf(procStatus, "VmHWM");
    if (!now || !peak)
        return std::nullopt;
    return ResidentMemory{*now / 1024.0, *peak / 1024.0};
}

std::optional<ResidentMemory> residentMemory() {
    return parseResidentMemory(readWhole("/proc/self/status"));
}

std::vector<CodeRange> releasableCodeRanges(std::string_view smaps) {
    std::vector<CodeRange> ranges;
    while (!smaps.empty()) {
        std::optional<MappingHead> head = mappingHead(nextLine(smaps));
        if (!head)
            continue;
        // The mapping's own lines run up to the next mapping's first line.
        std::string_view fields = smaps;
        while (!smaps.empty() && !mappingHead(smaps.substr(0, smaps.find('\n'))))
            nextLine(smaps);
        fields = fields.substr(0, fields.size() - smaps.size());
        if (head->perms != "r-xp" || !head->path.starts_with('/') || head->end <= head->start)
            continue;
        const std::optional<double> written = fieldOf(fields, "Private_Dirty");
        const std::optional<double> resident = fieldOf(fields, "Rss");
        if (!written || *written != 0.0 || !resident)
            continue;
        ranges.push_back({head->start, head->end, *resident});
    }
    return ranges;
}

double releaseIdleCodePages() {
    double kilobytes = 0.0;
    for (const CodeRange& r : releasableCodeRanges(readWhole("/proc/self/smaps"))) {
        if (madvise(reinterpret_cast<void*>(r.start), r.end - r.start, MADV_DONTNEED) == 0)
            kilobytes += r.residentKilobytes;
    }
    return kilobytes / 1024.0;
}

}  // namespace gw
