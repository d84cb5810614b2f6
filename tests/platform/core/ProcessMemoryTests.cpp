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

// Runs hand-written status texts through parseResidentMemory, then asks residentMemory for the
// figures of the running test process. A result needs both the VmRSS and the VmHWM line, each
// matched by its whole name and holding a number; otherwise the optional is empty.
TEST(ProcessMemory, ReadsResidentAndPeakFromTheStatusText) {
    struct Case {
        const char* what;
        const char* status;
        bool read;
        double megabytes, peakMegabytes;
    };
    // The texts give kB and the results are divided by 1024, so 204800 kB is 200 MB.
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
        // Stops the test on a mismatch, so the figures below are read only where a result was
        // expected.
        ASSERT_EQ(m.has_value(), c.read) << c.what;
        if (!m)
            continue;
        EXPECT_DOUBLE_EQ(m->megabytes, c.megabytes) << c.what;
        EXPECT_DOUBLE_EQ(m->peakMegabytes, c.peakMegabytes) << c.what;
    }
    const std::optional<ResidentMemory> own = residentMemory();
    ASSERT_TRUE(own) << "this process's own figures";
    EXPECT_GT(own->megabytes, 0.0);
    // The live figures differ from run to run, so only their order can be checked.
    EXPECT_GE(own->peakMegabytes, own->megabytes);
}

}  // namespace
}  // namespace gw
