// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace gw {

// Facts about the running program: where its assets and the user's data live, its identifier
// and whether this is a development build.
class Application {
public:
    // Finds the assets folder from the executable's location: next to it (build tree or a
    // copied folder) or in ../share/groundworks (installed). Empty when none is found.
    static std::string findAssetsDirectory(const std::string& executablePath);
    // $GROUNDWORKS_DATA_DIR, else $XDG_DATA_HOME/groundworks, else ~/.local/share/groundworks;
    // empty without any of them.
    static std::string userDataDirectory();

    // From the "applicationId" of the project settings; "com.groundworks.construction" until
    // they are read.
    static const std::string& identifier();
    static void setIdentifier(std::string identifier);

    // Set by the build (GW_DEVELOPMENT_BUILD); tests may override it to see release behaviour.
    static bool isDevelopmentBuild();
    static void setDevelopmentBuild(bool development);
};

}  // namespace gw
