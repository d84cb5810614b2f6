// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace gw {

class Utf8 {
public:
    static constexpr char32_t kReplacement = U'\uFFFD';

    // Every malformed, overlong or surrogate sequence becomes one kReplacement, so damaged
    // text still shows where it went wrong.
    static std::u32string decode(std::string_view text);
};

}  // namespace gw
