// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <span>

#include "platform/core/Reflection.h"

namespace Construction {

// The state of a spring-loaded switch: on while held past the middle, off at rest.
enum class CheckerState : int { Check = 0, None = 1 };

std::span<const gw::EnumEntry> enumEntries(CheckerState);

}  // namespace Construction
