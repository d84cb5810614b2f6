// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/services/ReminderScheduler.h"

namespace {

using namespace std::chrono_literals;

// A reminder store on a clock the test moves; shown reminders are recorded.
class Reminders : public ::testing::Test {
protected:
    // Process id and test name give each test a folder of its own, and removing it first means
    // that no stored reminder is found.
    void SetUp() override {
        const auto dir = std::filesystem::temp_directory_path() /
                         ("gw-reminder-unit-" + std::to_string(::getpid()) + "-" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        path = (dir / "reminders.json").string();
    }

    // Calling this twice on the same path plays a restart of the game. With showWorks false the
    // title is still recorded but the scheduler is told that showing failed, so `shown` counts
    // attempts.
    std::unique_ptr<gw::ReminderScheduler> start(bool showWorks = true) {
        return std::make_unique<gw::ReminderScheduler>(
            path,
            [this, showWorks](const gw::ScheduledReminder& r) {
                std::lock_guard lock(mutex);
                shown.push_back(r.title);
                return showWorks;
            },
            [this] { return now.load(); });
    }
    std::vector<std::string> shownTitles() {
        std::lock_guard lock(mutex);
        return shown;
    }
    // Reminders are shown from the scheduler's own thread, so this polls, for about 3 s at most
    // (300 x 10 ms).
    bool waitForShown(std::size_t count) {
        for (int i = 0; i < 300 && shownTitles().size() < count; ++i)
            std::this_thread::sleep_for(10ms);
        return shownTitles().size() >= count;
    }
    static gw::LocalNotification reminder(
        const char* title, int delay,
        gw::NotificationTimeUnit unit = gw::NotificationTimeUnit::Seconds) {
        gw::LocalNotification n;
        n.title = title;
        n.message = "message";
        n.delay = delay;
        n.timeUnit = unit;
        return n;
    }

    std::string path;
    // Atomic because the test moves it while the scheduler's thread reads it.
    std::atomic<long long> now{1'000'000};
    std::mutex mutex;
    std::vector<std::string> shown;
};

TEST_F(Reminders, ALaterScheduleReplacesTheEarlierOne) {
    auto scheduler = start();
    scheduler->schedule(reminder("first", 1, gw::NotificationTimeUnit::Days));
    scheduler->schedule(reminder("second", 2, gw::NotificationTimeUnit::Hours));
    ASSERT_TRUE(scheduler->scheduled());
    EXPECT_EQ(scheduler->scheduled()->dueAt, 1'000'000 + 7200) << "hours count 3600 s";
    // One second past the first reminder's due time of 1,086,400, and long past the second's, so a
    // first reminder still in place would show as well.
    now = 1'000'000 + 86400 + 1;
    ASSERT_TRUE(waitForShown(1));
    // Leaves time for a wrong second notification to turn up before the list is compared.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(shownTitles(), std::vector<std::string>{"second"});
}

TEST_F(Reminders, ARepeatingReminderComesBackEveryDelayAndSurvivesInTheFile) {
    auto scheduler = start();
    gw::LocalNotification n = reminder("again", 10);
    n.repeats = true;
    scheduler->schedule(n);
    now += 10;
    ASSERT_TRUE(waitForShown(1));
    now += 10;
    // Shown at +10 and +20 seconds, so the next repetition is due at 1,000,030.
    ASSERT_TRUE(waitForShown(2));
    // Ends the first scheduler before another one opens the same file.
    scheduler.reset();
    auto restarted = start();
    ASSERT_TRUE(restarted->scheduled()) << "the next repetition is kept on disk";
    EXPECT_EQ(restarted->scheduled()->dueAt, 1'000'000 + 30);
}

TEST_F(Reminders, AReminderThatCouldNotBeShownIsKeptForTheNextRun) {
    {
        auto scheduler = start(false);
        // A delay of zero is due at once, without moving the clock.
        scheduler->schedule(reminder("kept", 0));
        ASSERT_TRUE(waitForShown(1));
    }
    auto restarted = start();
    // The second entry is the new scheduler's attempt; the first was the failed one above.
    ASSERT_TRUE(waitForShown(2));
    EXPECT_EQ(shownTitles().back(), "kept");
    // The title is recorded before the callback returns, and the scheduler drops the reminder only
    // after that, so it needs a moment.
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(restarted->scheduled());
}

TEST_F(Reminders, ADamagedFileIsReportedAndReplacedByTheNextSchedule) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // This is valid JSON, but the message is a number instead of text, so the damage lies in the
    // content and not in the syntax.
    std::ofstream(path) << R"({"title": "t", "message": 3})";
    // Must exist before the scheduler starts, since the warning comes while the file is loaded.
    gw::LogCapture log;
    auto scheduler = start();
    EXPECT_FALSE(scheduler->scheduled());
    EXPECT_TRUE(log.contains(gw::LogLevel::Warning, "is damaged"));
    scheduler->schedule(reminder("fresh", 5));
    scheduler.reset();
    // The clock has not moved, so the reminder is not yet due and can only come from the rewritten
    // file.
    EXPECT_EQ(start()->scheduled()->title, "fresh");
}

}  // namespace
