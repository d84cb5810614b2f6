// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/ContentType.h"

namespace Construction {

std::span<const gw::EnumEntry> enumEntries(ContentType) {
    static const gw::EnumEntry entries[] = {
        {"None", 0},   {"TrashWood", 1}, {"Ground", 2}, {"Rails", 3},
        {"CarWTW", 4}, {"Tube", 5},      {"Stones", 6},
    };
    return entries;
}

}  // namespace Construction
