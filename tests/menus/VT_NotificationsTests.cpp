// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "menus/MenuFixture.h"
#include "services/VT_Notifications.h"

namespace {

// Tests which VT_Notifications component counts as the shared instance. The first one created
// takes that place and keeps it over scene loads, and later copies neither replace it nor stay
// after a load. Once it is destroyed the instance reads as empty.
class Reminder : public gw::test::MenuFixture {};

TEST_F(Reminder, TheFirstComponentIsTheInstanceAndRecordsSends) {
    auto& first = w.spawn("First").addComponent<VT_Notifications>();
    w.spawn("Second").addComponent<VT_Notifications>();
    ASSERT_EQ(VT_Notifications::instance.get(), &first);
    first.SendNotification("Title", "Message", 60);
    EXPECT_EQ(first.notification.title, "Title");
    EXPECT_EQ(first.notification.message, "Message");
    EXPECT_EQ(first.notification.delay, 60);

    // The second component is still in the world here, yet it does not move up to become the
    // instance.
    w->destroyNow(first.object());
    EXPECT_FALSE(VT_Notifications::instance) << "a destroyed reminder is no instance";
}

TEST_F(Reminder, TheFirstSurvivesSceneLoadsAndLaterCopiesRemoveThemselves) {
    openWithProgress("Menu", 0);
    // Held as a Ref so that the test can ask whether the component still exists.
    gw::Ref<VT_Notifications> first(VT_Notifications::instance.get());
    ASSERT_TRUE(first.exists());
    for (const char* scene : {"Game", "Menu"}) {
        w->loadScene(scene);
        // Gives the load and the removal of a later copy time to finish before counting.
        w.frames(2);
        EXPECT_EQ(VT_Notifications::instance.get(), first.get()) << "after loading " << scene;
        EXPECT_EQ(w->findAll<VT_Notifications>().size(), 1u)
            << "only the first is left after loading " << scene;
    }
}

}  // namespace
