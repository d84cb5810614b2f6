// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "ProcessMemory.h"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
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

namespace {
struct CodeRelease {
    std::vector<CodeRange> clean;
    bool mapRead = false;
    double bytes = 0.0;
};

// The loader writes to the code of an object built with text relocations; its pages may be
// private copies at any moment, so it is left alone.
bool relocatesItsCode(const dl_phdr_info& object) {
    for (ElfW(Half) i = 0; i < object.dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = object.dlpi_phdr[i];
        if (segment.p_type != PT_DYNAMIC)
            continue;
        for (const auto* d = reinterpret_cast<const ElfW(Dyn)*>(object.dlpi_addr + segment.p_vaddr);
             d->d_tag != DT_NULL; ++d) {
            if (d->d_tag == DT_TEXTREL || (d->d_tag == DT_FLAGS && (d->d_un.d_val & DF_TEXTREL)))
                return true;
        }
    }
    return false;
}

// Runs with the loader's list locked, so no object is unmapped (and its addresses handed to
// other memory) between reading the map and letting go of the object's code.
int releaseObjectCode(dl_phdr_info* object, std::size_t, void* data) {
    auto& release = *static_cast<CodeRelease*>(data);
    if (!release.mapRead) {
        release.clean = releasableCodeRanges(readWhole("/proc/self/smaps"));
        release.mapRead = true;
    }
    if (relocatesItsCode(*object))
        return 0;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    for (ElfW(Half) i = 0; i < object->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = object->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X) || (segment.p_flags & PF_W))
            continue;
        // Whole pages inside the segment only: a page it shares belongs to no one range.
        const std::uintptr_t first = object->dlpi_addr + segment.p_vaddr;
        const std::uintptr_t start = (first + page - 1) / page * page;
        const std::uintptr_t end = (first + segment.p_memsz) / page * page;
        for (const CodeRange& r : release.clean) {
            const std::uintptr_t from = std::max(start, r.start);
            const std::uintptr_t to = std::min(end, r.end);
            if (from < to && madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED) == 0)
                release.bytes += static_cast<double>(to - from);
        }
    }
    return 0;
}
}  // namespace

double releaseIdleCodePages() {
    CodeRelease release;
    dl_iterate_phdr(&releaseObjectCode, &release);
    return release.bytes / (1024.0 * 1024.0);
}

}  // namespace gw
