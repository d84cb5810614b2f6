// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <future>

// Lets go of library code the start mapped in and no longer runs (the GL driver's compiler
// above all), on a side thread: reading the process's map takes milliseconds a frame cannot
// spare. Worth it after the driver loads and after it has built a scene's drawing code.
class IdleCodeRelease {
public:
    IdleCodeRelease() = default;
    IdleCodeRelease(const IdleCodeRelease&) = delete;
    IdleCodeRelease& operator=(const IdleCodeRelease&) = delete;
    ~IdleCodeRelease();

    // Starts a release unless one is still running.
    void start();

private:
    std::future<void> running_;
};
