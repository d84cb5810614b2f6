// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "Session.h"

#include <filesystem>
#include <optional>

#include "GameComponents.h"
#include "platform/PlatformComponents.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/ProjectSettings.h"
#include "platform/input/InputSystem.h"
#include "platform/replay/BuildIdentity.h"
#include "platform/replay/ReplayReader.h"
#include "platform/services/ServiceSetup.h"
#include "platform/ui/Display.h"

namespace {
// Brings a run from its command line to a world with its first scene built, in two stages. start()
// settles the folders, checks a replay against the running build, installs the services in a new
// world and leaves the first scene's file to a future. loadStartScene() has to follow it, once: it
// waits for that future and builds the scene. A replay, when given, supplies the settings, seed,
// ads, display size, mission and scene in place of the stored settings and the command line. A
// failure that stops the start comes back as null or false, with the reason in the error string.
std::shared_ptr<gw::Settings> settingsOf(const gw::ReplayStart& start) {
    auto settings = std::make_shared<gw::Settings>();  // in memory: the player's stay untouched
    for (const auto& [key, value] : start.settings) {
        if (const int* i = std::get_if<int>(&value))
            settings->setInt(key, *i);
        else if (const float* f = std::get_if<float>(&value))
            settings->setFloat(key, *f);
        else
            settings->setString(key, std::get<std::string>(value));
    }
    return settings;
}

// Fills in only what identifies the program and its assets. start() compares this with the same
// fields of a replay, and a recording uses it as the base to which it adds the seed, scene,
// mission, display, ads and settings.
gw::ReplayStart thisBuild(const std::string& assets) {
    gw::ReplayStart running;
    running.version = gw::gameVersion();
    running.build = gw::executableBuildId();
    running.content = gw::contentFingerprint(assets);
    return running;
}
}  // namespace

std::unique_ptr<Session> Session::start(const CommandLine& cl, const char* argv0,
                                        StartupSteps steps, std::string& error) {
    // The constructor is private, which std::make_unique could not reach.
    auto session = std::unique_ptr<Session>(new Session(std::move(steps)));
    session->assets_ = cl.assetsDirectory.empty()
                           ? gw::Application::findAssetsDirectory(argv0, GW_SOURCE_ASSETS_DIR)
                           : cl.assetsDirectory;
    if (session->assets_.empty()) {
        error = "cannot find the assets folder (use --assets DIR)";
        return nullptr;
    }
    // The error_code overload keeps a bad path from throwing. For a path that exists but is no
    // folder ec stays clear, and that is how the two messages below are told apart.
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
    std::optional<gw::Replay> replay;
    if (!cl.replay.empty()) {
        replay = gw::readReplayFile(cl.replay, error);
        if (!replay)
            return nullptr;
        // An empty string means that the replay fits. The check comes before the data folder is
        // created and the world is built, so a refused replay costs neither.
        if (std::string why = gw::replayMismatch(replay->start, thisBuild(session->assets_));
            !why.empty()) {
            error = "the replay " + cl.replay + " cannot be played: " + why;
            return nullptr;
        }
    }
    const std::string data =
        cl.dataDirectory.empty() ? gw::Application::userDataDirectory() : cl.dataDirectory;
    if (data.empty()) {
        error =
            "no folder for the settings: set HOME, XDG_DATA_HOME or GROUNDWORKS_DATA_DIR, "
            "or use --data-dir DIR";
        return nullptr;
    }
    // create_directories returns true only when it made a folder, so the permissions of one that
    // already existed are left as they are. The new folder is for its owner alone.
    if (std::filesystem::create_directories(data, ec))
        std::filesystem::permissions(data, std::filesystem::perms::owner_all, ec);
    if (!gw::Log::openFile(data + "/groundworks.log"))
        gw::logWarning("Cannot open the log file in ", data);

    gw::registerPlatformComponents();
    registerGameComponents();
    session->world_ = std::make_unique<gw::World>(
        replay ? settingsOf(replay->start)
               : std::make_shared<gw::Settings>(data + "/settings.json"));
    gw::World& world = *session->world_;
    world.catalog().setAssetsDirectory(session->assets_);
    world.catalog().scanScenes();
    session->displaySize_ =
        replay ? replay->start.display
               : glm::vec2(static_cast<float>(cl.width), static_cast<float>(cl.height));
    session->mission_ = replay ? replay->start.mission : cl.mission;
    world.setService(std::make_shared<gw::Display>(session->displaySize_));
    gw::InputSystem::install(world, session->displaySize_);
    // The sound device opens once the first frame is on screen: probing it can take a while.
    gw::AudioSystem::install(world, false);
    auto services = gw::readServiceSettings(session->assets_, data);
    if (replay) {
        // The seed goes in before the services are installed and the scene is built, so numbers
        // they draw from the world's generator follow the recorded seed.
        world.random().seed(replay->start.seed);
        services->ads = replay->start.ads;
    }
    // Playing back wins over recording: with both options given the mode is Replayed, and the
    // branches that make the tape test in the same order.
    const gw::ServicesMode mode = replay              ? gw::ServicesMode::Replayed
                                  : cl.record.empty() ? gw::ServicesMode::Live
                                                      : gw::ServicesMode::Recorded;
    gw::installServices(world, services, data, mode);
    // Copied out now because the replay is moved into the tape just below, while the name is still
    // needed to look up the scene.
    const std::string scene = replay ? replay->start.scene : cl.scene;
    if (replay) {
        session->tape_ = RunTape::play(cl.replay, std::move(*replay));
    } else if (!cl.record.empty()) {
        // The snapshot is taken with the settings and services in place but before the scene is
        // built, so it holds the values the run begins with.
        gw::ReplayStart start = thisBuild(session->assets_);
        start.seed = world.random().seed();
        start.scene = scene;
        start.mission = cl.mission;
        start.display = session->displaySize_;
        start.ads = services->ads;
        start.settings.insert(world.settings().values().begin(), world.settings().values().end());
        session->tape_ = RunTape::record(cl.record, start, error);
        if (!session->tape_)
            return nullptr;
    }
    const std::optional<std::string> sceneFile = world.catalog().findScene(scene);
    if (!sceneFile) {
        error = "No scene named \"" + scene + "\"";
        return nullptr;
    }
    // Deferred only where no thread can be had: then the read happens when the scene is built.
    session->startScene_ =
        std::async(std::launch::async | std::launch::deferred, [path = *sceneFile] {
            // The task works on its own copy of the path and its own error string. It touches
            // neither the Session nor the caller's error while the main thread goes on.
            ReadScene read;
            read.scene = gw::readSceneFile(path, read.error);
            return read;
        });
    session->steps_.finish("settings");
    return session;
}

bool Session::loadStartScene(std::string& error) {
    // Blocks until the reader is done, or does the reading here if it was deferred. get() empties
    // the future, so it cannot be taken a second time.
    ReadScene read = startScene_.get();
    if (!read.scene) {
        error = read.error;
        return false;
    }
    if (gw::LoadResult r = world_->loadParsedScene(*read.scene); !r) {
        error = r.error;
        return false;
    }
    // Freeing a parsed scene file takes a while (a tree of many small parts): that happens on
    // the side, while the renderer copies the scene.
    parsedSceneFreed_ = std::async(std::launch::async | std::launch::deferred,
                                   [parsed = std::move(read.scene)]() mutable { parsed.reset(); });
    steps_.finish("scene load");
    return true;
}
