// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "StartupSteps.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/core/ProcessMemory.h"

namespace {
using Milliseconds = std::chrono::duration<double, std::milli>;

// The kernel's record of the process start, in clock ticks since boot (field 22 of
// /proc/self/stat; the second field, the command, may hold spaces and ends at the last ')').
std::optional<double> processStartSecondsSinceBoot() {
    std::ifstream in("/proc/self/stat");
    std::string stat;
    if (!std::getline(in, stat))
        return std::nullopt;
    // The search runs from the back because the command may itself contain a ')'.
    const std::size_t command = stat.rfind(')');
    if (command == std::string::npos)
        return std::nullopt;
    std::istringstream fields(stat.substr(command + 1));
    std::string field;
    // The fields after the command start at the third, the state.
    for (int i = 3; i < 22 && fields >> field;)
        ++i;
    // The loop begins at field 3 and consumes 19 fields, 3 to 21, so the next one read is field
    // 22.
    unsigned long long ticks = 0;
    if (!(fields >> ticks))
        return std::nullopt;
    // Ticks become seconds through the system's own rate: at 100 ticks a second, 50010 ticks are
    // 500.1 s after boot.
    const long perSecond = sysconf(_SC_CLK_TCK);
    if (perSecond <= 0)
        return std::nullopt;
    return static_cast<double>(ticks) / static_cast<double>(perSecond);
}
}  // namespace

// The kernel counts from boot and Clock from a zero of its own, so only the program's age is
// carried across. With 500.3 s of uptime and a start at 500.1 s, the start is placed 0.2 s before
// now.
StartupSteps StartupSteps::sinceProgramStart(Clock::time_point fallback) {
    timespec boot{};
    const Clock::time_point now = Clock::now();
    const std::optional<double> started = processStartSecondsSinceBoot();
    if (!started || clock_gettime(CLOCK_BOOTTIME, &boot) != 0)
        return StartupSteps(fallback);
    const double uptime =
        static_cast<double>(boot.tv_sec) + 1e-9 * static_cast<double>(boot.tv_nsec);
    const double ago = uptime - *started;
    // A reading from before the fallback's moment by more than a minute is not this start.
    if (!(ago >= 0.0) || ago > 60.0)
        return StartupSteps(fallback);
    const auto back =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(ago));
    // The earlier moment wins, so the start never lies after the fallback.
    return StartupSteps(std::min(now - back, fallback));
}

// The default for now is taken before the memory is read, so the time that reading takes falls
// into the next step.
void StartupSteps::finish(std::string_view step, Clock::time_point now) {
    const std::optional<gw::ResidentMemory> memory = gw::residentMemory();
    steps_.push_back({std::string(step), Milliseconds(now - last_).count(),
                      memory ? std::optional(memory->megabytes) : std::nullopt});
    last_ = now;
}

double StartupSteps::millisecondsSinceStart(Clock::time_point now) const {
    return Milliseconds(now - start_).count();
}

// Empties the list but keeps last_, so the next step is still timed from the end of the previous
// one.
std::string StartupSteps::takeSummary() {
    std::string out;
    for (const Step& s : steps_) {
        if (!out.empty())
            out += ", ";
        out +=
            s.name + " " + std::to_string(static_cast<long>(std::lround(s.milliseconds))) + " ms";
    }
    steps_.clear();
    return out;
}

std::string StartupSteps::memorySummary() const {
    std::string out;
    for (const Step& s : steps_) {
        // One step without a figure empties the whole summary, rather than leaving a list with
        // gaps.
        if (!s.residentMegabytes)
            return {};
        if (!out.empty())
            out += ", ";
        out += s.name + " " + std::to_string(std::lround(*s.residentMegabytes)) + " MB";
    }
    return out;
}

void printStartupFigures(std::string_view milestone, StartupSteps& steps) {
    const double shown = steps.millisecondsSinceStart();
    // Has to come before takeSummary(), which clears the steps this reads.
    const std::string memory = steps.memorySummary();
    const std::optional<gw::ResidentMemory> resident = gw::residentMemory();
    // A string_view need not end in a null character, so printf is given its length, which must be
    // an int.
    const int name = static_cast<int>(milestone.size());
    std::printf("%.*s %.0f ms after start (%s)\n", name, milestone.data(), shown,
                steps.takeSummary().c_str());
    if (resident && !memory.empty())
        std::printf("resident memory by %.*s: peak %.0f MB (%s)\n", name, milestone.data(),
                    resident->peakMegabytes, memory.c_str());
}
