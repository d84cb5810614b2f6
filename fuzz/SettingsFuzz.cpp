// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

// Any settings file either loads or is set aside; never a crash or undefined behaviour, and a
// loaded store reads every kind of value.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = [] {
        gw::Log::setMinimumLevel(gw::LogLevel::Error);
        std::string folder = (std::filesystem::temp_directory_path() / "gw-fuzz-XXXXXX").string();
        if (!::mkdtemp(folder.data()))
            std::abort();
        return folder + "/settings.json";
    }();
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    gw::Settings settings(path);
    for (const char* key : {"UNLOCKED_LEVEL", "f", "i", "s"}) {
        (void)settings.getInt(key);
        (void)settings.getFloat(key);
        (void)settings.getString(key);
    }
    if (!settings.setAsidePath().empty())
        std::filesystem::remove(settings.setAsidePath());
    return 0;
}
