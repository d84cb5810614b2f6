// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/services/ServiceSetup.h"

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/LocalAdsProvider.h"
#include "platform/services/ReminderScheduler.h"
#include "platform/services/ScreenCapture.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/WebDownloader.h"

namespace gw {

// Loads the service settings and registers the services with the world. The settings come first,
// since installServices hands their ads part to the ads provider. The mode then decides which
// clock, downloader, reminders and URL launcher the run gets.
std::shared_ptr<ServiceSettings> readServiceSettings(const std::string& assetsDirectory,
                                                     const std::string& dataDirectory) {
    auto settings = std::make_shared<ServiceSettings>();
    // Order gives precedence: the user's file is read last and wins key by key. A missing file is
    // skipped, and a damaged one does not stop the other from being read.
    for (const std::string& path :
         {assetsDirectory + "/services.json", dataDirectory + "/services.json"}) {
        std::error_code ec;
        if (!std::filesystem::exists(path, ec))
            continue;
        if (LoadResult r = ServiceSettings::read(path, *settings); !r)
            logError(r.error, "; the services keep their earlier settings");
    }
    return settings;
}

void installServices(World& world, std::shared_ptr<ServiceSettings> settings,
                     const std::string& dataDirectory, ServicesMode mode) {
    world.setService(settings);
    // Stays empty in a live run, leaving the provider without a clock from here.
    LocalAdsProvider::Clock adsClock;
    if (mode == ServicesMode::Live) {
        world.setService(std::make_shared<WebDownloader>());
    } else {
        // Holds the world by reference, so the world must outlive this clock.
        adsClock = [&world] { return world.time().unscaledTime; };
        world.setService(
            WebDownloader::offline("downloads are off while a replay is recorded or played"));
    }
    world.setService<AdsProvider>(
        std::make_shared<LocalAdsProvider>(world, settings->ads, std::move(adsClock)));
    if (mode == ServicesMode::Replayed) {
        // The launcher is shared by the whole process, so this one stays until setLauncher is
        // called again. Returning true lets UrlOpener::open report success although nothing was
        // started.
        UrlOpener::setLauncher([](const std::vector<std::string>& argv) {
            logInfo("A replay opens no address (", argv.back(), ")");
            return true;
        });
    } else {
        world.setService(std::make_shared<ReminderScheduler>(dataDirectory + "/reminders.json"));
    }
    world.setService(std::make_shared<ScreenCapture>(dataDirectory));
}

}  // namespace gw
