// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "services/VT_Notifications.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/ReminderScheduler.h"

gw::WorldInstance<VT_Notifications> VT_Notifications::instance;

void VT_Notifications::describe(gw::TypeBuilder<VT_Notifications>& t) {
    t.field("notification", &VT_Notifications::notification);
    t.operation("SendNotification",
                static_cast<void (VT_Notifications::*)()>(&VT_Notifications::SendNotification));
}

void VT_Notifications::onCreate() {
    VT_Notifications* first = instance.in(world());
    if (!first) {
        world().dontDestroyOnLoad(object());
        instance.set(world(), this);
    } else {
        // A later scene's copy: sends keep going through the first.
        world().destroy(object());
    }
}

void VT_Notifications::SendNotification(const std::string& title, const std::string& message,
                                        int delay) {
    notification.title = title;
    notification.message = message;
    notification.delay = delay;
    SendNotification();
}

void VT_Notifications::SendNotification() {
    if (auto* reminders = world().service<gw::ReminderScheduler>())
        reminders->schedule(notification);
    else
        gw::logInfo("VT_Notifications: this run keeps no reminders");
}
