// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/core/ProcessMemory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace gw {
namespace {

TEST(ProcessMemory, ReadsResidentAndPeakFromTheStatusText) {
    struct Case {
        const char* what;
        const char* status;
        bool read;
        double megabytes, peakMegabytes;
    };
    const Case cases[] = {
        // what, status text, read, MB now, MB peak
        {"both lines", "Name:\tgw\nVmHWM:\t  204800 kB\nVmRSS:\t  102400 kB\n", true, 100.0, 200.0},
        {"the peak missing", "VmRSS:\t  102400 kB\n", false, 0, 0},
        {"a longer name is not the line", "VmRSSx:\t 1 kB\nVmHWM:\t 2048 kB\nVmRSS:\t 1024 kB\n",
         true, 1.0, 2.0},
        {"a name inside a line is not the line", "NoVmRSS: 5 kB\nVmHWM:\t 2048 kB\n", false, 0, 0},
        {"no number", "VmHWM:\t kB\nVmRSS:\t 1024 kB\n", false, 0, 0},
        {"empty", "", false, 0, 0},
    };
    for (const Case& c : cases) {
        const std::optional<ResidentMemory> m = parseResidentMemory(c.status);
        ASSERT_EQ(m.has_value(), c.read) << c.what;
        if (!m)
            continue;
        EXPECT_DOUBLE_EQ(m->megabytes, c.megabytes) << c.what;
        EXPECT_DOUBLE_EQ(m->peakMegabytes, c.peakMegabytes) << c.what;
    }
    const std::optional<ResidentMemory> own = residentMemory();
    ASSERT_TRUE(own) << "this process's own figures";
    EXPECT_GT(own->megabytes, 0.0);
    EXPECT_GE(own->peakMegabytes, own->megabytes);
}

TEST(ProcessMemory, OnlyUnwrittenCodeMappedFromAFileIsReleasable) {
    const std::string smaps =
        // a library's code, never written: releasable
        "7f0000000000-7f0000100000 r-xp 00000000 fe:00 332525   /usr/lib/libbig.so\n"
        "Size:               1024 kB\n"
        "Rss:                 640 kB\n"
        "Private_Clean:         0 kB\n"
        "Private_Dirty:         0 kB\n"
        "Anonymous:             0 kB\n"
        "VmFlags: rd ex mr mw me\n"
        // code the loader relocated in place: its written pages exist nowhere else
        "7f0000100000-7f0000200000 r-xp 00100000 fe:00 332525   /usr/lib/libtextrel.so\n"
        "Rss:                 100 kB\n"
        "Private_Dirty:         8 kB\n"
        // relocated read-only data
        "7f0000200000-7f0000300000 r--p 00200000 fe:00 332525   /usr/lib/libbig.so\n"
        "Rss:                 300 kB\n"
        "Private_Dirty:         0 kB\n"
        // a compiler's generated code has no file behind it
        "7f0000300000-7f0000400000 r-xp 00000000 00:00 0 \n"
        "Rss:                  64 kB\n"
        "Private_Dirty:         0 kB\n"
        "7ffd00000000-7ffd00002000 r-xp 00000000 00:00 0   [vdso]\n"
        "Rss:                   8 kB\n"
        "Private_Dirty:         0 kB\n"
        // no dirty count given: left alone
        "7f0000400000-7f0000500000 r-xp 00000000 fe:00 9   /usr/lib/libodd.so\n"
        "Rss:                  12 kB\n"
        // a path with spaces, and the last mapping in the text
        "7f0000500000-7f0000600000 r-xp 00000000 fe:00 10   /opt/my game/libgame.so\n"
        "Rss:                  20 kB\n"
        "Private_Dirty:         0 kB";
    const std::vector<CodeRange> ranges = releasableCodeRanges(smaps);
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[0].start, 0x7f0000000000u);
    EXPECT_EQ(ranges[0].end, 0x7f0000100000u);
    EXPECT_DOUBLE_EQ(ranges[0].residentKilobytes, 640.0);
    EXPECT_EQ(ranges[1].start, 0x7f0000500000u);
    EXPECT_DOUBLE_EQ(ranges[1].residentKilobytes, 20.0);
    EXPECT_TRUE(releasableCodeRanges("").empty());
    EXPECT_TRUE(releasableCodeRanges("not a map\nRss: 4 kB\n").empty());
}

// The code that runs maps itself back in; code mapped by other means than loading a library
// (a compiler's output, here a written copy of a file) keeps what was written.
TEST(ProcessMemory, ReleasedCodeRunsAgainAndOtherCodeMappingsKeepTheirContents) {
    const std::string path = testing::TempDir() + "/gw_written_code_page";
    const long page = sysconf(_SC_PAGESIZE);
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    const std::vector<char> original(static_cast<std::size_t>(page), 'a');
    ASSERT_EQ(write(fd, original.data(), original.size()), page);
    void* mapped =
        mmap(nullptr, static_cast<std::size_t>(page), PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
    close(fd);
    unlink(path.c_str());
    ASSERT_NE(mapped, MAP_FAILED);
    char* bytes = static_cast<char*>(mapped);
    bytes[0] = 'b';
    if (mprotect(mapped, static_cast<std::size_t>(page), PROT_READ | PROT_EXEC) != 0) {
        munmap(mapped, static_cast<std::size_t>(page));
        GTEST_SKIP() << "the temporary folder does not allow code";
    }

    EXPECT_GT(releaseIdleCodePages(), 0.0) << "the test program's own libraries' code";
    EXPECT_EQ(bytes[0], 'b') << "a private copy was thrown away";
    EXPECT_EQ(bytes[1], 'a');
    std::vector<int> values(1000);
    std::iota(values.rbegin(), values.rend(), 0);
    std::sort(values.begin(), values.end());
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end())) << "library code runs again";
    munmap(mapped, static_cast<std::size_t>(page));
}

}  // namespace
}  // namespace gw
