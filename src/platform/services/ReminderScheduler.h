// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/services/LocalNotification.h"

namespace gw {

// A reminder waiting to be shown, as it is kept on disk.
struct ScheduledReminder {
    std::string title;
    std::string message;
    long long dueAt = 0;        // s since the epoch
    long long repeatEvery = 0;  // s; 0 shows it once
    bool sound = true;
};

// The local-notification facility: keeps the one scheduled reminder in a file in the user's
// data folder (written atomically) and shows it when it falls due, while the game runs or, if
// it fell due meanwhile, as soon as the next run starts. A later schedule replaces an earlier
// one. The waiting happens on a thread of its own; nothing here touches the world.
class ReminderScheduler {
public:
    // Shows a reminder; false when it could not be shown (it is then kept for the next run).
    using Show = std::function<bool(const ScheduledReminder&)>;
    using Clock = std::function<long long()>;  // s since the epoch

    // Without `show` the reminder becomes a desktop notification; without `clock` the wall clock.
    explicit ReminderScheduler(std::string path, Show show = {}, Clock clock = {});
    ~ReminderScheduler();
    ReminderScheduler(const ReminderScheduler&) = delete;
    ReminderScheduler& operator=(const ReminderScheduler&) = delete;

    void schedule(const LocalNotification& notification);
    std::optional<ScheduledReminder> scheduled() const;
    const std::string& path() const { return path_; }

private:
    void run();
    void save(const std::optional<ScheduledReminder>& reminder);
    std::optional<ScheduledReminder> read() const;

    std::string path_;
    Show show_;
    Clock clock_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<ScheduledReminder> reminder_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace gw
