// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/replay/ReplayReader.h"

// Any file gives a replay or an error that names it; never a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (!gw::readReplay(text, "fuzz.replay", error) &&
        error.find("fuzz.replay") == std::string::npos)
        __builtin_trap();
    return 0;
}
