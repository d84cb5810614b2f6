// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/core/Application.h"

#include <cstdlib>
#include <filesystem>

namespace gw {

namespace fs = std::filesystem;

namespace {
std::string& identifierStorage() {
    // A local static is built on first use, so the identifier can be read even while other globals
    // are being initialised.
    static std::string id = "com.groundworks.construction";
    return id;
}
}  // namespace

std::string Application::findAssetsDirectory(const std::string& executablePath) {
    std::error_code ec;
    // Resolves links, so a program started through a symbolic link is searched for beside its real
    // file. If that fails, the path is used as given.
    fs::path exe = fs::weakly_canonical(fs::path(executablePath), ec);
    if (ec)
        exe = fs::path(executablePath);
    const fs::path dir = exe.parent_path();
    // Tried in order, first match wins. For /usr/bin/game the second entry is
    // /usr/share/groundworks; the later ones climb out of nested build folders.
    const fs::path candidates[] = {
        dir / "assets",
        dir.parent_path() / "share" / "groundworks",
        dir.parent_path() / "assets",
        dir.parent_path().parent_path() / "assets",
        dir.parent_path().parent_path().parent_path() / "assets",
    };
    for (const fs::path& c : candidates) {
        // A folder counts only if it holds "scenes", so an unrelated "assets" folder is passed
        // over. With the error code given, an unreadable candidate is skipped instead of throwing.
        if (fs::is_directory(c / "scenes", ec))
            return c.string();
    }
    return {};
}

std::string Application::userDataDirectory() {
    // Taken as it is, with no subfolder added, unlike the two below. A variable that is set but
    // empty counts as unset.
    if (const char* dir = std::getenv("GROUNDWORKS_DATA_DIR"); dir && *dir)
        return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return (fs::path(xdg) / "groundworks").string();
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return (fs::path(home) / ".local" / "share" / "groundworks").string();
    }
    // Never a shared folder such as /tmp: others could read or replace the player's files.
    return {};
}

const std::string& Application::identifier() {
    return identifierStorage();
}
void Application::setIdentifier(std::string identifier) {
    identifierStorage() = std::move(identifier);
}

namespace {
bool& developmentFlag() {
#ifdef GW_DEVELOPMENT_BUILD
    static bool flag = true;
#else
    static bool flag = false;
#endif
    return flag;
}
}  // namespace

bool Application::isDevelopmentBuild() {
    return developmentFlag();
}
void Application::setDevelopmentBuild(bool development) {
    developmentFlag() = development;
}

}  // namespace gw
