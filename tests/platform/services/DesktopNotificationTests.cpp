// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// Runs under dbus-run-session: a private session bus with a stand-in notification service.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/services/DesktopNotifier.h"
#include "platform/services/NotificationBus.h"
#include "platform/services/ReminderScheduler.h"

namespace {

using namespace std::chrono_literals;

std::string freshReminderPath(const char* name) {
    // The process id keeps parallel runs apart. Removing the folder clears what an earlier process
    // with the same id left, so no old reminder is loaded.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("gw-reminders-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    return (dir / "reminders.json").string();
}

gw::LocalNotification reminderIn(int seconds, std::string title, std::string message) {
    gw::LocalNotification n;
    n.title = std::move(title);
    n.message = std::move(message);
    n.delay = seconds;
    return n;
}

class DesktopNotification : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so nothing is sent
        // without the private bus.
        ASSERT_NE(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr)
            << "run this program under dbus-run-session";
        ASSERT_EQ(bus.problem(), "");
    }
    // Each test gets a new bus object, so its list of calls starts empty and calls()[0] is the
    // test's own.
    gw::test::NotificationBus bus;
};

TEST_F(DesktopNotification, ShowsTitleAndMessageThroughNotify) {
    std::string error;
    ASSERT_TRUE(
        gw::showDesktopNotification("Break time is over!", "Let's get back to work!", true, error))
        << error;
    ASSERT_TRUE(bus.waitForCalls(1, 2s));
    EXPECT_EQ(bus.calls()[0].appName, "Groundworks");
    EXPECT_EQ(bus.calls()[0].summary, "Break time is over!");
    EXPECT_EQ(bus.calls()[0].body, "Let's get back to work!");
}

TEST_F(DesktopNotification, AReminderDueWhileTheGameRunsIsShownWhenDue) {
    gw::ReminderScheduler reminders(freshReminderPath("running"));
    // Due times count whole seconds: two of them are more than one away.
    reminders.schedule(reminderIn(2, "Running", "due in two seconds"));
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(bus.calls().empty()) << "not before it is due";
    ASSERT_TRUE(bus.waitForCalls(1, 5s));
    EXPECT_EQ(bus.calls()[0].summary, "Running");
    EXPECT_EQ(bus.calls()[0].body, "due in two seconds");
    // The service records the call before it answers; the reminder goes after the answer.
    for (int i = 0; i < 200 && reminders.scheduled(); ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(reminders.scheduled()) << "a one-off reminder is gone once shown";
}

TEST_F(DesktopNotification, AReminderThatFellDueWhileTheGameWasClosedIsShownOnTheNextStart) {
    const std::string path = freshReminderPath("restart");
    {
        // The inner block destroys this scheduler before the reminder is due; only the file
        // carries it to the next one.
        gw::ReminderScheduler firstRun(path);
        firstRun.schedule(reminderIn(2, "Restart", "fell due meanwhile"));
    }
    // 2.5 s is past the two-second delay, so the reminder is already overdue when the second
    // scheduler starts.
    std::this_thread::sleep_for(2500ms);
    EXPECT_TRUE(bus.calls().empty()) << "nothing shows it while the game is closed";
    gw::ReminderScheduler nextRun(path);
    ASSERT_TRUE(bus.waitForCalls(1, 3s));
    EXPECT_EQ(bus.calls()[0].summary, "Restart");
    EXPECT_EQ(bus.calls()[0].body, "fell due meanwhile");
}

}  // namespace
