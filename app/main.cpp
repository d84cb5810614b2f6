// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <filesystem>
#include <iostream>
#include <memory>

#include "CommandLine.h"
#include "GameComponents.h"
#include "platform/PlatformComponents.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/World.h"

namespace {
constexpr float fixedFrameSeconds = 1.0f / 60.0f;

int runHeadless(gw::World& world, int frames) {
    for (int i = 0; frames < 0 || i < frames; ++i)
        world.frame(fixedFrameSeconds);
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto cl = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!cl) {
        std::cerr << "groundworks: " << error << "\n";
        return 2;
    }
    if (cl->help) {
        std::cout << commandLineHelp();
        return 0;
    }
    gw::Log::setMinimumLevel(cl->logLevel);
    if (!cl->headless) {
        std::cerr << "groundworks: this build has no window yet; run with --headless\n";
        return 2;
    }

    const std::string assets = cl->assetsDirectory.empty()
                                   ? gw::Application::findAssetsDirectory(argv[0])
                                   : cl->assetsDirectory;
    if (assets.empty() || !std::filesystem::is_directory(assets)) {
        std::cerr << "groundworks: cannot find the assets folder (use --assets DIR)\n";
        return 2;
    }
    if (gw::LoadResult r = gw::loadProjectSettings(assets + "/project.json"); !r) {
        std::cerr << "groundworks: " << r.error << "\n";
        return 2;
    }
    const std::string data =
        cl->dataDirectory.empty() ? gw::Application::userDataDirectory() : cl->dataDirectory;
    std::error_code ec;
    std::filesystem::create_directories(data, ec);
    if (!gw::Log::openFile(data + "/groundworks.log")) {
        gw::logWarning("Cannot open the log file in ", data);
    }

    gw::registerPlatformComponents();
    registerGameComponents();
    gw::World world(std::make_shared<gw::Settings>(data + "/settings.json"));
    world.catalog().setAssetsDirectory(assets);
    world.catalog().scanScenes();
    if (gw::LoadResult r = world.loadSceneNow(cl->scene); !r) {
        std::cerr << "groundworks: " << r.error << "\n";
        return 1;
    }
    return runHeadless(world, cl->frames);
}
