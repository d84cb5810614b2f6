// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/replay/ReplayFormat.h"

#include <charconv>
#include <cstdio>

namespace gw::replay_format {

// Turns values into the words of a replay line and back, and keeps the running hash behind the
// closing checksum. escape and unescape are a pair: a space, line end or '%' inside free text is
// coded, so a reader can split lines and words without looking inside them. The functions hold no
// state; a caller chains checksum by passing the last result in again.
std::string escape(std::string_view text) {
    if (text.empty())
        return "%";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte == '%' || byte == 0x7f) {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", byte);
            out += code;
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> unescape(std::string_view word) {
    if (word == "%")
        return std::string();
    std::string out;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] != '%') {
            out += word[i];
            continue;
        }
        unsigned int byte = 0;
        const char* first = word.data() + i + 1;
        // Clamped to the word's end: in "ab%4" only one digit is left, so `end` stops short of
        // first + 2 and the word is refused.
        const char* last = word.data() + std::min(word.size(), i + 3);
        const auto [end, ec] = std::from_chars(first, last, byte, 16);
        if (ec != std::errc() || end != first + 2)
            return std::nullopt;
        out += static_cast<char>(byte);
        i += 2;
    }
    return out;
}

std::string number(float value) {
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string("nan");
}

std::uint64_t checksum(std::string_view bytes, std::uint64_t hash) {
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

}  // namespace gw::replay_format
