// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "IdleCodeRelease.h"

#include <chrono>

#include "platform/core/ProcessMemory.h"

IdleCodeRelease::~IdleCodeRelease() {
    if (running_.valid())
        running_.wait();
}

void IdleCodeRelease::start() {
    if (running_.valid() && running_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    // Without a thread to spare it is skipped: the game runs the same either way.
    try {
        running_ = std::async(std::launch::async, [] { gw::releaseIdleCodePages(); });
    } catch (const std::system_error&) {
        running_ = {};
    }
}
