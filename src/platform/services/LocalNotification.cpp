// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/services/LocalNotification.h"

#include <algorithm>
#include <array>

namespace gw {

// Publishes the notification's fields and unit names to the reflection system and turns an
// authored delay into seconds. The numbers paired with the unit names match the order of the
// enumerators in the header, so the two must change together.
std::span<const EnumEntry> enumEntries(NotificationTimeUnit) {
    static constexpr std::array<EnumEntry, 4> entries{{
        {"Seconds", 0},
        {"Minutes", 1},
        {"Hours", 2},
        {"Days", 3},
    }};
    return entries;
}

void LocalNotification::describe(TypeBuilder<LocalNotification>& t) {
    t.field("title", &LocalNotification::title);
    t.field("message", &LocalNotification::message);
    t.field("delay", &LocalNotification::delay);
    t.field("timeUnit", &LocalNotification::timeUnit);
    t.field("repeats", &LocalNotification::repeats);
    t.field("sound", &LocalNotification::sound);
    t.field("vibrate", &LocalNotification::vibrate);
}

long long LocalNotification::delaySeconds() const {
    long long unit = 1;
    switch (timeUnit) {
        case NotificationTimeUnit::Seconds:
            unit = 1;
            break;
        case NotificationTimeUnit::Minutes:
            unit = 60;
            break;
        case NotificationTimeUnit::Hours:
            unit = 3600;
            break;
        case NotificationTimeUnit::Days:
            unit = 86400;
            break;
    }
    // The delay is widened before multiplying: 30000 days make 2592000000 s, more than a 32-bit
    // int holds. A negative delay becomes 0, which means due at once.
    return std::max(0LL, static_cast<long long>(delay) * unit);
}

}  // namespace gw
