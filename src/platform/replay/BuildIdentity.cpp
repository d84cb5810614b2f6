// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/replay/BuildIdentity.h"

#include <elf.h>
#include <link.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/replay/ReplayFormat.h"

namespace gw {

namespace {

// The first object dl_iterate_phdr reports is the executable itself.
int readBuildIdNote(dl_phdr_info* info, std::size_t, void* out) {
    auto& id = *static_cast<std::string*>(out);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_NOTE)
            continue;
        // Segment addresses are relative to where the object was loaded, so the load address is
        // added.
        const auto* at = reinterpret_cast<const unsigned char*>(info->dlpi_addr + segment.p_vaddr);
        const unsigned char* end = at + segment.p_memsz;
        // Names and descriptions are padded to four bytes: a length of 5 takes up 8, and 8 stays
        // 8.
        auto aligned = [](std::size_t n) { return (n + 3) & ~std::size_t{3}; };
        while (at + sizeof(ElfW(Nhdr)) <= end) {
            const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(at);
            const unsigned char* name = at + sizeof(ElfW(Nhdr));
            const unsigned char* desc = name + aligned(note->n_namesz);
            // A note that claims to run past its segment ends the walk through that segment before
            // its description is read.
            if (desc + note->n_descsz > end)
                break;
            // The name's length counts its terminating zero, so "GNU" takes four bytes and the
            // comparison covers the zero as well.
            if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 &&
                std::equal(name, name + 4, "GNU")) {
                for (const unsigned char* b = desc; b < desc + note->n_descsz; ++b) {
                    char digits[3];
                    std::snprintf(digits, sizeof digits, "%02x", *b);
                    id += digits;
                }
                return 1;
            }
            at = desc + aligned(note->n_descsz);
        }
    }
    // Any non-zero result stops dl_iterate_phdr, so the shared libraries are not visited even when
    // the executable has no such note.
    return 1;
}

}  // namespace

std::string gameVersion() {
    return GW_VERSION;
}

// Empty when the executable carries no build ID, which replayMismatch() words as "unknown".
std::string executableBuildId() {
    std::string id;
    dl_iterate_phdr(readBuildIdNote, &id);
    return id;
}

// Covers the relative path and the bytes of the files, so renaming an asset changes the result as
// well as editing one, while moving the whole directory does not.
std::string contentFingerprint(const std::string& assetsDirectory) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(assetsDirectory, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->is_regular_file(ec))
            files.push_back(fs::relative(it->path(), assetsDirectory, ec));
    }
    // Directories are listed in no particular order, so sorting is what gives the same assets the
    // same fingerprint.
    std::sort(files.begin(), files.end());
    std::uint64_t hash = replay_format::checksumStart;
    std::vector<char> buffer(1 << 16);
    for (const fs::path& file : files) {
        // Forward slashes keep the path's text the same across platforms, and the newline marks
        // where the path ends and the content begins.
        hash = replay_format::checksum(file.generic_string() + '\n', hash);
        std::ifstream in(fs::path(assetsDirectory) / file, std::ios::binary);
        // The last read of a file comes up short and fails, yet gcount() still tells how much
        // arrived: 70000 bytes come as 65536 and then 4464. The next read gets nothing and ends
        // the loop.
        while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) ||
               in.gcount() > 0) {
            hash = replay_format::checksum(
                std::string_view(buffer.data(), static_cast<std::size_t>(in.gcount())), hash);
        }
    }
    return replay_format::hex(hash);
}

// An empty result means the replay can be played. Version and build come first, so a difference in
// content is reported only when those agree.
std::string replayMismatch(const ReplayStart& recorded, const ReplayStart& running) {
    if (recorded.version != running.version || recorded.build != running.build) {
        return "it was recorded by version " + recorded.version + " (build " +
               (recorded.build.empty() ? "unknown" : recorded.build) + "); this is version " +
               running.version + " (build " + (running.build.empty() ? "unknown" : running.build) +
               "), and a replay plays back only on the build that recorded it";
    }
    if (recorded.content != running.content) {
        return "it was recorded with other game content (assets " + recorded.content +
               ", these are " + running.content + ")";
    }
    return {};
}

}  // namespace gw
