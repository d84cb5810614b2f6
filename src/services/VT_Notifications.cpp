// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "services/VT_Notifications.h"

gw::WorldInstance<VT_Notifications> VT_Notifications::instance;

void VT_Notifications::describe(gw::TypeBuilder<VT_Notifications>&) {}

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
}
