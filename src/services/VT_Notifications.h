// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/WorldInstance.h"

// The local reminder; the first one lives for the whole run. Sending records the request in
// `notification`; handing it to the device's notification facility comes with that facility.
class VT_Notifications : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<VT_Notifications>& t);

    struct Notification {
        std::string title;
        std::string message;
        int delay = 0;  // in the record's time unit
    };

    // The first live reminder component of the world; empty when none exists.
    static gw::WorldInstance<VT_Notifications> instance;

    Notification notification;

    void SendNotification(const std::string& title, const std::string& message, int delay);

protected:
    void onCreate() override;
};
