// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/menus/MenuComponents.h"

#include "framework/menus/MenuManager.h"
#include "platform/core/Reflection.h"
#include "services/VT_Notifications.h"

void registerMenuComponents() {
    auto& r = gw::ComponentRegistry::global();
    r.add<VT_Notifications>("VT_Notifications");
    r.add<MenuManager>("MenuManager");
}
