// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/core/MathCodecs.h"

#include <cstdlib>

namespace gw {

// Reads a colour from JSON, given as hex text or as a list of three or four numbers. Hex text is
// checked in full before its digits are converted, while lists go through readFloats. The forms
// without alpha get 1.
void FieldCodec<Color>::read(const Json& j, Color& out, ReferenceResolver&) {
    if (j.is_string()) {
        const std::string text = j.get<std::string>();
        const bool hexDigits =
            text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (text.size() < 7 || text[0] != '#' || !hexDigits ||
            (text.size() != 7 && text.size() != 9)) {
            throw FieldError("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + text +
                             "\"");
        }
        // For "#ff8000" the channels are 255 / 255 = 1, 128 / 255 = about 0.502 and 0.
        auto channel = [&](std::size_t at) {
            return static_cast<float>(std::strtol(text.substr(at, 2).c_str(), nullptr, 16)) /
                   255.0f;
        };
        out = {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
        return;
    }
    if (j.is_array() && j.size() == 3) {
        float v[3];
        detail::readFloats<3>(j, v);
        out = {v[0], v[1], v[2], 1.0f};
        return;
    }
    // Other kinds and lengths also end up here, so their error asks for a list of 4 numbers.
    float v[4];
    detail::readFloats<4>(j, v);
    out = {v[0], v[1], v[2], v[3]};
}

}  // namespace gw
