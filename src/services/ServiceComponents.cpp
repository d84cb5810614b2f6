// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "services/ServiceComponents.h"

#include "platform/core/Reflection.h"
#include "services/VT_Notifications.h"

void registerServiceComponents() {
    auto& r = gw::ComponentRegistry::global();
    r.add<VT_Notifications>("VT_Notifications");
}
