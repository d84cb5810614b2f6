// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "services/VT_Notifications.h"

gw::Ref<VT_Notifications> VT_Notifications::instance;

void VT_Notifications::describe(gw::TypeBuilder<VT_Notifications>&) {}

void VT_Notifications::onCreate() {
    if (!instance)
        instance = this;
}

void VT_Notifications::SendNotification(const std::string& title, const std::string& message,
                                        int delay) {
    notification.title = title;
    notification.message = message;
    notification.delay = delay;
}
