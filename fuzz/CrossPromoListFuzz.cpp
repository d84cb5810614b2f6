// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// libFuzzer target: the downloaded cross-promotion list (one promoted game per line).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "services/CrossGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const auto games = parseCrossPromoList(text, problem);
    // Every entry is cut from the text, and a refusal always says why.
    if (games) {
        for (const CrossGame& g : *games) {
            if (g.img.size() + g.bundle.size() + g.iosId.size() > size)
                __builtin_trap();
        }
    } else if (problem.empty()) {
        __builtin_trap();
    }
    return 0;
}
