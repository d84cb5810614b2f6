// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "Session.h"

#include <filesystem>

#include "GameComponents.h"
#include "platform/PlatformComponents.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/ProjectSettings.h"
#include "platform/input/InputSystem.h"
#include "platform/services/LocalAdsProvider.h"
#include "platform/services/ReminderScheduler.h"
#include "platform/services/ScreenCapture.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/WebDownloader.h"
#include "platform/ui/Display.h"

namespace {
// The publisher services: the shipped settings, overridden by a file in the user's data folder.
void installServices(gw::World& world, const std::string& assets, const std::string& data) {
    auto settings = std::make_shared<gw::ServiceSettings>();
    for (const std::string& path : {assets + "/services.json", data + "/services.json"}) {
        std::error_code ec;
        if (!std::filesystem::exists(path, ec))
            continue;
        if (gw::LoadResult r = gw::ServiceSettings::read(path, *settings); !r)
            gw::logError(r.error, "; the services keep their earlier settings");
    }
    world.setService(settings);
    world.setService(std::make_shared<gw::WebDownloader>());
    world.setService<gw::AdsProvider>(std::make_shared<gw::LocalAdsProvider>(world, settings->ads));
    world.setService(std::make_shared<gw::ReminderScheduler>(data + "/reminders.json"));
    world.setService(std::make_shared<gw::ScreenCapture>(data));
}
}  // namespace

std::unique_ptr<Session> Session::start(const CommandLine& cl, const char* argv0,
                                        std::string& error) {
    auto session = std::unique_ptr<Session>(new Session());
    session->assets_ = cl.assetsDirectory.empty()
                           ? gw::Application::findAssetsDirectory(argv0, GW_SOURCE_ASSETS_DIR)
                           : cl.assetsDirectory;
    if (session->assets_.empty()) {
        error = "cannot find the assets folder (use --assets DIR)";
        return nullptr;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(session->assets_, ec)) {
        error = "the assets folder " + session->assets_ + " " +
                (ec ? "cannot be used: " + ec.message() : std::string("is not a folder"));
        return nullptr;
    }
    if (gw::LoadResult r = gw::loadProjectSettings(session->assets_ + "/project.json"); !r) {
        error = r.error;
        return nullptr;
    }
    const std::string data =
        cl.dataDirectory.empty() ? gw::Application::userDataDirectory() : cl.dataDirectory;
    if (data.empty()) {
        error =
            "no folder for the settings: set HOME, XDG_DATA_HOME or GROUNDWORKS_DATA_DIR, "
            "or use --data-dir DIR";
        return nullptr;
    }
    if (std::filesystem::create_directories(data, ec))
        std::filesystem::permissions(data, std::filesystem::perms::owner_all, ec);
    if (!gw::Log::openFile(data + "/groundworks.log"))
        gw::logWarning("Cannot open the log file in ", data);

    gw::registerPlatformComponents();
    registerGameComponents();
    session->world_ =
        std::make_unique<gw::World>(std::make_shared<gw::Settings>(data + "/settings.json"));
    gw::World& world = *session->world_;
    world.catalog().setAssetsDirectory(session->assets_);
    world.catalog().scanScenes();
    const glm::vec2 size(static_cast<float>(cl.width), static_cast<float>(cl.height));
    world.setService(std::make_shared<gw::Display>(size));
    gw::InputSystem::install(world, size);
    // The sound device opens once the first frame is on screen: probing it can take a while.
    gw::AudioSystem::install(world, false);
    installServices(world, session->assets_, data);
    if (gw::LoadResult r = world.loadSceneNow(cl.scene); !r) {
        error = r.error;
        return nullptr;
    }
    return session;
}
