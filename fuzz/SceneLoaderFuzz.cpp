// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/PlatformComponents.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

// Any scene file text either loads or fails with an error; never a crash, a hang or a leak.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        gw::registerPlatformComponents();
        gw::Log::setMinimumLevel(gw::LogLevel::Error);
        return true;
    }();
    (void)ready;
    gw::World world;
    world.catalog().setAssetsDirectory(GW_FUZZ_ASSETS);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)world.loadSceneFromText(text, "fuzz.json");
    return 0;
}
