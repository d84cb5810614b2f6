// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <span>

#include "platform/core/Reflection.h"

namespace Construction {

// The kinds of bulk material machines move.
enum class ContentType : int {
    None = 0,
    TrashWood = 1,
    Ground = 2,
    Rails = 3,
    CarWTW = 4,
    Tube = 5,
    Stones = 6,
};

std::span<const gw::EnumEntry> enumEntries(ContentType);

}  // namespace Construction
