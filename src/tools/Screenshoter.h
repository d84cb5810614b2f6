// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>

#include "platform/core/Component.h"

// Saves a screenshot into the user's data folder (the assets are read-only once installed).
class Screenshoter : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<Screenshoter>& t);

    enum class FormatImage { jpeg = 0, png = 1, bmp = 2 };

    std::string Path = "/Screenshots/";  // under the user's data folder
    std::string NameScreenshotFile = "Screenshot";
    FormatImage Format = FormatImage::png;
    int SuperSize = 1;  // the capture's resolution in window sizes

    void Screenshot();
};

std::span<const gw::EnumEntry> enumEntries(Screenshoter::FormatImage);
