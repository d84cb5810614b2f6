// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/Text.h"

#include "platform/core/MathCodecs.h"

namespace gw {

void Text::describe(TypeBuilder<Text>& t) {
    t.field("text", &Text::text);
    t.field("fontSize", &Text::fontSize);
    t.field("color", &Text::color);
    t.field("alignment", &Text::alignment);
    t.field("bold", &Text::bold);
    t.field("wrap", &Text::wrap);
}

std::span<const EnumEntry> enumEntries(Text::Alignment) {
    static const EnumEntry entries[] = {
        {"TopLeft", 0}, {"Top", 1},        {"TopRight", 2}, {"Left", 3},        {"Center", 4},
        {"Right", 5},   {"BottomLeft", 6}, {"Bottom", 7},   {"BottomRight", 8},
    };
    return entries;
}

}  // namespace gw
