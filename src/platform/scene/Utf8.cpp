// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/Utf8.h"

namespace gw {

// Turns UTF-8 into code points in one pass: the lead byte sets the expected length and the
// smallest value that length may carry, continuation bytes add six bits each, and the result is
// checked before it is stored.
std::u32string Utf8::decode(std::string_view text) {
    std::u32string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t codepoint = 0;
        char32_t smallest = 0;
        if (lead < 0x80) {
            result.push_back(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            codepoint = lead & 0x1F;
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            codepoint = lead & 0x0F;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            codepoint = lead & 0x07;
            smallest = 0x10000;
        } else {
            result.push_back(kReplacement);
            ++i;
            continue;
        }
        int taken = 1;
        // Stops at the first byte that is not a continuation and leaves it to be read as the next
        // lead: E2 82 41 gives one kReplacement, then 'A'.
        while (taken < length && i + taken < text.size() &&
               (static_cast<unsigned char>(text[i + taken]) & 0xC0) == 0x80) {
            codepoint = (codepoint << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
            ++taken;
        }
        const bool complete = taken == length;
        const bool surrogate = codepoint >= 0xD800 && codepoint <= 0xDFFF;
        // C0 80 builds 0, below the 0x80 a two-byte form must reach, so it counts as overlong.
        if (!complete || codepoint < smallest || surrogate || codepoint > 0x10FFFF) {
            codepoint = kReplacement;
        }
        result.push_back(codepoint);
        i += taken;
    }
    return result;
}

}  // namespace gw
