// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>

#include "GameComponents.h"
#include "platform/services/ReminderScheduler.h"
#include "services/VT_Notifications.h"
#include "support/TestWorld.h"

namespace {

// The reminder scheduler here runs on a clock that always reads 100, so due times are exact, and
// its callback accepts every reminder.
class Reminder : public ::testing::Test {
protected:
    void SetUp() override {
        registerGameComponents();
        // The file goes beside the world's settings, in a temporary folder made fresh for each
        // world, so no reminder carries over from another test.
        path = std::filesystem::path(w.settingsPath()).parent_path() / "reminders.json";
        w->setService(std::make_shared<gw::ReminderScheduler>(
            path.string(), [](const gw::ScheduledReminder&) { return true; },
            [] { return 100LL; }));
    }
    gw::test::TestWorld w;
    std::filesystem::path path;
};

TEST_F(Reminder, TheFirstComponentSurvivesSceneLoadsAndLaterOnesDestroyThemselves) {
    auto& first = w.spawn("First").addComponent<VT_Notifications>();
    w.spawn("Second").addComponent<VT_Notifications>();
    // The second component's object is gone only after this frame; the handle must still point to
    // the first.
    w.frame();
    EXPECT_EQ(VT_Notifications::instance.get(), &first);
    EXPECT_EQ(&first.object().scene(), &w->persistentScene());
    EXPECT_EQ(w->findObject("Second"), nullptr);
}

// The delay passed to SendNotification is counted in the record's timeUnit. Two minutes are 120
// seconds, which added to the clock's 100 gives a due time of 220.
TEST_F(Reminder, SendingSchedulesTheRecordInItsOwnUnit) {
    auto& reminder = w.spawn("Reminder").addComponent<VT_Notifications>();
    reminder.notification.timeUnit = gw::NotificationTimeUnit::Minutes;
    reminder.SendNotification("Title", "Message", 2);
    const auto scheduled = w->service<gw::ReminderScheduler>()->scheduled();
    ASSERT_TRUE(scheduled);
    EXPECT_EQ(scheduled->title, "Title");
    EXPECT_EQ(scheduled->message, "Message");
    EXPECT_EQ(scheduled->dueAt, 100 + 120);
    EXPECT_TRUE(std::filesystem::exists(path)) << "kept in the user's data folder";
}

}  // namespace
