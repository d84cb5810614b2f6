// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/input/InputBindingsFile.h"

// Any bindings file gives bindings: its own or, damaged, the built-in ones; never a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)gw::InputBindingsFile::parse(text, "fuzz.json");
    return 0;
}
