// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/WorldInstance.h"
#include "platform/services/LocalNotification.h"

// The local reminder: the first one lives for the whole run and hands its record to the
// device's local-notification facility. A later copy destroys itself.
class VT_Notifications : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<VT_Notifications>& t);

    using Notification = gw::LocalNotification;

    // The first live reminder component of the world; empty when none exists.
    static gw::WorldInstance<VT_Notifications> instance;

    Notification notification;

    void SendNotification(const std::string& title, const std::string& message, int delay);
    void SendNotification();

protected:
    void onCreate() override;
};
