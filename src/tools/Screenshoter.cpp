// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "tools/Screenshoter.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/ScreenCapture.h"

// Turns the Screenshot operation into a capture request for a file under the user's data folder.
// The entry names here double as file extensions, and Screenshot indexes them by enum value, so
// their order must follow FormatImage.
std::span<const gw::EnumEntry> enumEntries(Screenshoter::FormatImage) {
    static constexpr std::array<gw::EnumEntry, 3> entries{{
        {"jpeg", 0},
        {"png", 1},
        {"bmp", 2},
    }};
    return entries;
}

void Screenshoter::describe(gw::TypeBuilder<Screenshoter>& t) {
    t.field("Path", &Screenshoter::Path);
    t.field("NameScreenshotFile", &Screenshoter::NameScreenshotFile);
    t.field("Format", &Screenshoter::Format);
    t.field("SuperSize", &Screenshoter::SuperSize);
    t.operation("Screenshot", &Screenshoter::Screenshot);
}

void Screenshoter::Screenshot() {
    auto* capture = world().service<gw::ScreenCapture>();
    if (!capture) {
        gw::logWarning("Screenshoter: this run has no screen to capture");
        return;
    }
    const std::string& data = capture->dataDirectory();
    gw::logInfo(data);
    // The parts are joined as they are, so Path needs its own leading and trailing slash, as in
    // "/Screenshots/".
    const std::string folder = data + Path;
    std::error_code ec;
    // Passing an error_code keeps a file system failure from throwing.
    std::filesystem::create_directories(folder, ec);
    const char* format = enumEntries(Format)[static_cast<std::size_t>(Format)].name;
    // A SuperSize of zero or less is raised to 1, the plain window size.
    capture->request({folder + NameScreenshotFile + "." + format, std::max(1, SuperSize)});
}
