// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/services/ReminderScheduler.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/services/DesktopNotifier.h"

namespace gw {

namespace {

// Keeps one reminder both in memory and in a JSON file, and shows it from a worker thread when it
// falls due. schedule replaces the reminder and wakes the worker; run waits, shows, then repeats,
// retries or clears it. After construction `mutex_` guards `reminder_`, `stopping_` and the file,
// and `changed_` signals a new schedule or the end.
long long wallClock() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// A false result makes run keep the reminder and try again later.
bool showOnDesktop(const ScheduledReminder& reminder) {
    std::string error;
    if (showDesktopNotification(reminder.title, reminder.message, reminder.sound, error))
        return true;
    logWarning("Cannot show the reminder: ", error);
    return false;
}

// A reminder that cannot be shown now is tried again this much later.
constexpr long long kRetrySeconds = 60;

}  // namespace

ReminderScheduler::ReminderScheduler(std::string path, Show show, Clock clock)
    : path_(std::move(path)),
      show_(show ? std::move(show) : Show(showOnDesktop)),
      clock_(clock ? std::move(clock) : Clock(wallClock)) {
    // The file is read before the worker exists, so no lock is needed. The thread starts last,
    // once everything it uses is set up.
    reminder_ = read();
    worker_ = std::thread([this] { run(); });
}

ReminderScheduler::~ReminderScheduler() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot test the flag, miss the change and then sleep
        // through the wake-up. The join then waits for a show already in progress.
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void ReminderScheduler::schedule(const LocalNotification& notification) {
    ScheduledReminder reminder;
    reminder.title = notification.title;
    reminder.message = notification.message;
    // With the clock at 1000 and a delay of 5 minutes the reminder is due at 1300. The clock is
    // called here on the caller's thread and in run on the worker, so a clock passed in must allow
    // both.
    reminder.dueAt = clock_() + notification.delaySeconds();
    // A repeating reminder with no delay gets 0 here and is therefore shown once.
    reminder.repeatEvery = notification.repeats ? notification.delaySeconds() : 0;
    reminder.sound = notification.sound;
    {
        std::lock_guard lock(mutex_);
        // Memory and file change under the same lock, so the worker's own save cannot slip between
        // them and leave the file with an older reminder.
        reminder_ = reminder;
        save(reminder_);
    }
    changed_.notify_all();
}

std::optional<ScheduledReminder> ReminderScheduler::scheduled() const {
    std::lock_guard lock(mutex_);
    return reminder_;
}

// Holds the lock except while waiting and while showing. Every wake-up goes back to the loop's
// tests, so a spurious one does no harm.
void ReminderScheduler::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (!reminder_) {
            changed_.wait(lock);
            continue;
        }
        const long long now = clock_();
        if (reminder_->dueAt > now) {
            // Wake at least once a second, so a clock set by a test is followed too.
            const long long wait = std::min<long long>(reminder_->dueAt - now, 1);
            changed_.wait_for(lock, std::chrono::seconds(wait));
            continue;
        }
        // A copy, because schedule may replace `reminder_` while the lock is released. Showing
        // without the lock keeps schedule and scheduled from blocking on a slow `show_`.
        const ScheduledReminder due = *reminder_;
        lock.unlock();
        const bool shown = show_(due);
        lock.lock();
        // A schedule made while it was being shown stands.
        if (!reminder_ || reminder_->dueAt != due.dueAt || reminder_->title != due.title ||
            reminder_->message != due.message)
            continue;
        if (!shown) {
            // Changed in memory only: the file keeps the old due time, so the next run finds the
            // reminder due as soon as it starts.
            reminder_->dueAt = now + kRetrySeconds;
        } else if (due.repeatEvery > 0) {
            // Repeats that were missed are skipped, not shown in a burst: due at 100, every 60,
            // with now at 250, it moves through 160 and 220 to 280.
            while (reminder_->dueAt <= now)
                reminder_->dueAt += due.repeatEvery;
            save(reminder_);
        } else {
            reminder_.reset();
            save(reminder_);
        }
    }
}

// Called with `mutex_` held. No reminder is stored as no file, and a failed write is only logged,
// leaving the reminder in memory in force.
void ReminderScheduler::save(const std::optional<ScheduledReminder>& reminder) {
    std::error_code ec;
    if (!reminder) {
        std::filesystem::remove(path_, ec);
        return;
    }
    const nlohmann::json j = {{"title", reminder->title},
                              {"message", reminder->message},
                              {"dueAt", reminder->dueAt},
                              {"repeatEvery", reminder->repeatEvery},
                              {"sound", reminder->sound}};
    std::string error;
    if (!writeFileAtomically(path_, j.dump(2) + "\n", error))
        logError("Cannot keep the reminder: ", error);
}

std::optional<ScheduledReminder> ReminderScheduler::read() const {
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec))
        return std::nullopt;
    std::ifstream in(path_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Parsing without exceptions yields a discarded value for bad text; it is not an object, so
    // the checks below reject it.
    const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    const bool sound = j.is_object() && j.contains("sound") && j["sound"].is_boolean();
    // The order matters: each key is looked up only after `contains` has found it, and read only
    // after its type is known. A negative `repeatEvery` is refused, but a due time in the past is
    // accepted and shown at once.
    const bool valid = j.is_object() && j.contains("title") && j["title"].is_string() &&
                       j.contains("message") && j["message"].is_string() && j.contains("dueAt") &&
                       j["dueAt"].is_number_integer() && j.contains("repeatEvery") &&
                       j["repeatEvery"].is_number_integer() &&
                       j["repeatEvery"].get<long long>() >= 0 && sound;
    if (!valid) {
        logWarning("Reminder file ", path_,
                   " is damaged (it needs title, message, dueAt, repeatEvery and sound); it is "
                   "replaced by the next reminder");
        return std::nullopt;
    }
    ScheduledReminder r;
    r.title = j["title"].get<std::string>();
    r.message = j["message"].get<std::string>();
    r.dueAt = j["dueAt"].get<long long>();
    r.repeatEvery = j["repeatEvery"].get<long long>();
    r.sound = j["sound"].get<bool>();
    return r;
}

}  // namespace gw
