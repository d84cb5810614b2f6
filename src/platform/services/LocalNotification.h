// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>

#include "platform/core/Reflection.h"

namespace gw {

enum class NotificationTimeUnit { Seconds, Minutes, Hours, Days };
std::span<const EnumEntry> enumEntries(NotificationTimeUnit);

// A local reminder as a scene authors it and the game fills in before sending.
struct LocalNotification {
    static void describe(TypeBuilder<LocalNotification>& t);

    std::string title;
    std::string message;
    int delay = 0;  // in `timeUnit`, from the moment it is sent
    NotificationTimeUnit timeUnit = NotificationTimeUnit::Seconds;
    bool repeats = false;  // shown again every `delay` after it first fell due
    bool sound = true;
    bool vibrate = true;  // devices without a vibrator ignore it

    // `delay` in seconds, never negative.
    long long delaySeconds() const;
};

}  // namespace gw
