// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/services/ApplicationIdentifier.h"

namespace gw {

namespace {
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

bool isApplicationIdentifier(std::string_view id) {
    // The stores' own limit on the length of an identifier.
    constexpr std::size_t maxLength = 150;
    if (id.empty() || id.size() > maxLength)
        return false;
    int parts = 0;
    bool partStart = true;
    for (char c : id) {
        if (c == '.') {
            if (partStart)
                return false;
            partStart = true;
            continue;
        }
        if (partStart) {
            if (!isLetter(c))
                return false;
            partStart = false;
            ++parts;
        } else if (!isLetter(c) && !isDigit(c) && c != '_') {
            return false;
        }
    }
    return !partStart && parts >= 2;
}

}  // namespace gw
