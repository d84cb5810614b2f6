// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace gw {

// Shows a desktop notification through the freedesktop notification service on the session
// bus (org.freedesktop.Notifications.Notify). False, with `error` filled, when there is no
// session bus or no notification service on it.
[[nodiscard]] bool showDesktopNotification(const std::string& title, const std::string& message,
                                           bool sound, std::string& error);

}  // namespace gw
