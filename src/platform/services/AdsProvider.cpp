// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/services/AdsProvider.h"

#include <array>

namespace gw {

std::span<const EnumEntry> enumEntries(BannerPosition) {
    static constexpr std::array<EnumEntry, 2> entries{{
        {"TopCenter", 0},
        {"BottomCenter", 1},
    }};
    return entries;
}

}  // namespace gw
