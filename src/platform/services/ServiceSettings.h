// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/core/World.h"
#include "platform/services/LocalAdsSettings.h"

namespace gw {

// The publisher services' settings of a build, a world service. Read from "services.json" in
// the assets, which one in the user's data folder overrides:
//   {"crossPromoServer": "http://127.0.0.1:8000/{0}/{1}.txt",
//    "ads": {"fillRate": 1.0, "loadDelaySeconds": 1.0, "failures": 0}}
struct ServiceSettings {
    // Format of the cross-promotion list's address ({0} company, {1} platform); empty keeps the
    // scene's own address.
    std::string crossPromoServer;
    LocalAdsSettings ads;

    // The file's values over `into`'s; an error names the file and the key.
    static LoadResult read(const std::string& path, ServiceSettings& into);
};

}  // namespace gw
