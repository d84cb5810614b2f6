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

}  // namespace gw
