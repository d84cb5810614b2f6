// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How long each step of the start took, counted from the moment the system started the
// program, so that loading the program's libraries is part of the figure a player waits for.
class StartupSteps {
public:
    using Clock = std::chrono::steady_clock;

    // Starts at the program's start as the system recorded it; `fallback` where that cannot be
    // read.
    static StartupSteps sinceProgramStart(Clock::time_point fallback);
    explicit StartupSteps(Clock::time_point start) : start_(start), last_(start) {}

    // Ends the step that ran since the previous call (or the start).
    void finish(std::string_view step, Clock::time_point now = Clock::now());
    // ms from the start to `now`.
    double millisecondsSinceStart(Clock::time_point now = Clock::now()) const;
    // "program 24 ms, settings 3 ms, ...": the steps finished since the last call, in order.
    std::string takeSummary();
    // "program 5 MB, settings 7 MB, ...": what was resident as each of those steps ended, for
    // the steps the next takeSummary() hands out; empty where the system does not say.
    std::string memorySummary() const;

private:
    struct Step {
        std::string name;
        double milliseconds;
        std::optional<double> residentMegabytes;
    };

    Clock::time_point start_;
    Clock::time_point last_;
    std::vector<Step> steps_;
};

// With --stats: "first frame shown 148 ms after start (program 15 ms, ...)", then what was
// resident as each of those steps ended and the peak so far; takes the steps' summary.
void printStartupFigures(std::string_view milestone, StartupSteps& steps);
